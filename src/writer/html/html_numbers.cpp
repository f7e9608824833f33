// Counts the headings by level and names each by its number path.
#include "writer/html/html_numbers.h"

#include <algorithm>
#include <cstddef>

#include "writer/outline_numbers.h"

NumberedHeading CountHeading(HeadingNumbers& numbers, int level) {
  const auto at = static_cast<std::size_t>(std::clamp(level, 0, kHeadingLevels - 1));
  ++numbers.counts[at];
  std::fill(numbers.counts.begin() + static_cast<std::ptrdiff_t>(at) + 1, numbers.counts.end(), 0);
  NumberedHeading heading{NumberLabel(static_cast<int>(at), numbers.counts[at]), "s"};
  for (std::size_t i = 0; i <= at; ++i) heading.id += (i > 0 ? "-" : "") + std::to_string(numbers.counts[i]);
  return heading;
}
