// Embedded "@" command lines: left and left-and-right indenting, its end, and
// line spacing switched in the middle of the outline.
#pragma once

#include <cstdint>

enum class IndentMode : std::uint8_t { None, Left, LeftRight };

// What the indent commands of one context have set: "@L" and "@R" set both,
// "@E" ends the mode and keeps the count.
struct IndentSetting {
  IndentMode Mode = IndentMode::None;
  std::int16_t Count = 0;
};

struct CommandState {
  // Per context: a command inside a footnote changes only the footnote's
  // indenting, so that main text goes on as its own commands set it.
  IndentSetting Indent[2];
};

struct ConversionContext;

// Applies the delivered command line; nothing of it reaches the document but
// the spacing code of "@S".
void ApplyAtCommand(ConversionContext& cc);
