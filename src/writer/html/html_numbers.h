// The page's own heading numbers: each heading counted at its level, its
// label by the outline's rule (writer/outline_numbers.h),
// and its id from its number path (s1, s1-2, s1-2-3), so that a link to a
// section works.
#pragma once

#include <array>
#include <string>

// Levels 0 to 8, as the conversion lowers them.
constexpr int kHeadingLevels = 9;

struct HeadingNumbers {
  // The count of each level since the last heading above it; a level that
  // a heading skipped counts 0, which keeps every id apart.
  std::array<int, kHeadingLevels> counts{};
};

struct NumberedHeading {
  std::string label;
  std::string id;
};

// Counts a heading at level (a deeper one counts at the deepest level).
NumberedHeading CountHeading(HeadingNumbers& numbers, int level);
