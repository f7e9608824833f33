// The conversion driver's paragraph state, and the line it works on.
#pragma once

#include <cstdint>

#include "conversion/line_reader.h"

struct DriverState {
  // A heading has begun and its paragraph's end in main text is to come.
  bool inHeading = false;
  // A centred title line has begun and its return is still to come.
  bool centreOpen = false;
  // The outline's first heading is level 0 and no title: levels as written.
  bool keepLevels = false;
  int headingLevel = 0;
  // The line being converted, as the reader delivered it.
  DeliveredLine line;
};
