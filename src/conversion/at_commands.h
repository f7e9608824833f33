// Embedded "@" command lines: left and left-and-right indenting, its end, and
// line spacing switched in the middle of the outline.
#pragma once

#include <cstdint>

struct CommandState {
  std::uint8_t IndentMode[2] = {0, 0};  // per context: 0 none, 1 after @L, 2 after @R
  std::int16_t IndentCount = 0;         // shared by both contexts
};

struct RunContext;

void ApplyAtCommand(RunContext& ctx);
