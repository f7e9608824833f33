// Run mode 1: a structured file in, a WordPerfect 4.2 or 5.0 document out.
#pragma once

#include <cstdint>

#include "text/short_string.h"

struct DriverState {
  bool WritingWp5 = false;
  std::int16_t CurrentSpacing[2] = {1, 1};
  // Paragraph state, per context (0 main text, 1 footnote): a footnote's
  // paragraphs never spend or owe what main text's paragraph does.
  bool AtParagraphStart[2] = {true, false};
  bool InHeading = false;
  // Block protection was switched on for the open heading: only then does
  // its end switch it off, so that protect codes always come in pairs.
  bool ProtectionOpen = false;
  bool IndentPending[2] = {false, false};
  bool KeepLevels = false;
  int HeadingLevel = 0;
  std::uint8_t NumberLevel = 0;

  // The line being converted, with the flags the reader delivered it with.
  ShortString Line;
  // The file's line number of Line, for the messages that name it.
  std::int32_t LineNumber = 1;
  bool LineFollowsFootnote = false;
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
