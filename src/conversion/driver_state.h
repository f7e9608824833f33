// The conversion driver's paragraph state, and the line it works on.
#pragma once

#include <cstdint>

#include "conversion/line_reader.h"

struct DriverState {
  bool inHeading = false;
  // Block protection was switched on for the open heading: only then does
  // its end switch it off, so that protect codes always come in pairs.
  bool protectionOpen = false;
  // A centred title line has begun and its return is still to come.
  bool centreOpen = false;
  // The outline's first heading is level 0 and no title: levels as written.
  bool keepLevels = false;
  int headingLevel = 0;
  // The line being converted, as the reader delivered it.
  DeliveredLine line;
};
