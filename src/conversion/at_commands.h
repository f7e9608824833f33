// Embedded "@" command lines: left and left-and-right indenting, its end, and
// line spacing switched in the middle of the outline.
#pragma once

#include <cstdint>

enum class IndentMode : std::uint8_t { None, Left, LeftRight };

struct CommandState {
  IndentMode Mode[2] = {IndentMode::None, IndentMode::None};  // per context
  std::int16_t IndentCount = 0;  // shared by both contexts
};

struct ConversionContext;

// Applies the delivered command line; nothing of it reaches the document but
// the spacing code of "@S".
void ApplyAtCommand(ConversionContext& cc);
