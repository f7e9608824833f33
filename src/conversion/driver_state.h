// The conversion driver's paragraph state, and the line it works on.
#pragma once

#include <cstdint>

#include "conversion/line_reader.h"

struct DriverState {
  // The spacing last written, per context (0 main text, 1 footnote).
  std::int16_t CurrentSpacing[2] = {1, 1};
  // Paragraph state, per context: a footnote's paragraphs never spend or
  // owe what main text's paragraph does.
  bool AtParagraphStart[2] = {true, false};
  bool IndentPending[2] = {false, false};
  bool InHeading = false;
  // Block protection was switched on for the open heading: only then does
  // its end switch it off, so that protect codes always come in pairs.
  bool ProtectionOpen = false;
  // A centred title line has begun and its return is still to come.
  bool CentreOpen = false;
  // The outline's first heading is level 0 and no title: levels as written.
  bool KeepLevels = false;
  int HeadingLevel = 0;
  // The line being converted, as the reader delivered it.
  DeliveredLine line;
};
