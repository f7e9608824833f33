// Run mode 1: a structured file in, a WordPerfect 4.2 or 5.0 document out.
#pragma once

#include <cstdint>

#include "text/short_string.h"

struct DriverState {
  bool WritingWp5 = false;
  std::int16_t CurrentSpacing[2] = {1, 1};
  bool AtParagraphStart = true;
  bool InHeading = false;
  // Block protection was switched on for the open heading: only then does
  // its end switch it off, so that protect codes always come in pairs.
  bool ProtectionOpen = false;
  bool IndentPending = false;
  bool KeepLevels = false;
  int HeadingLevel = 0;
  std::uint8_t NumberLevel = 0;

  // The line being converted, with the flags the reader delivered it with.
  ShortString Line;
  // Leading bytes of Line that are codes rather than text (the 4.2 footnote
  // end that begins the piece after a footnote).
  int LineCodeBytes = 0;
  bool EndOfParagraph = false;
  bool IsHeading = false;
  bool IsAtCommand = false;
};

struct RunContext;

// Ends the run itself: through the normal end or through an orderly stop.
[[noreturn]] void RunConversion(RunContext& ctx);
// The conversion once both files are open and the settings are final; tests
// and the fuzzer drive it over files in memory.
[[noreturn]] void ConvertStructuredFile(RunContext& ctx);
