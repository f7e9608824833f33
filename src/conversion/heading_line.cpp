// The column rule of a heading line.
#include "conversion/heading_line.h"

#include <cstring>

#include "conversion/marks.h"

bool StartsHeading(const std::uint8_t* columns, int length) {
  // The length is tested first, so bytes beyond a short line's end never count.
  return length >= kHeadingMarkLength && std::memcmp(columns, ".HEAD", kHeadingMarkLength) == 0;
}

int HeadingTextColumn(const std::uint8_t* columns, int length) {
  // This pointer counts from 0, so column 9 is index 8.
  const bool blank = length >= kLevelBlankColumn && columns[kLevelBlankColumn - 1] == kBlank;
  return blank ? kLevelBlankColumn + 1 : kLevelBlankColumn;
}

int TitleTextColumn(const ShortString& s) {
  const bool blank = s.Len() >= kTitleBlankColumn && s[kTitleBlankColumn] == kBlank;
  // A line of eight columns yields 9, past its end: no text.
  return blank ? kTitleBlankColumn + 1 : HeadingTextColumn(s);
}
