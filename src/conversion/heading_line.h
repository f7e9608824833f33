// The columns of a heading line, the one place that says which column holds
// what. Columns count from 1, as ShortString does:
//
//   1-5   ".HEAD", in upper case
//   6     a blank
//   7-8   the level, a whole number; blanks after it are dropped
//   9     a blank; a heading's text from column 10
//   10    a title line's second blank; its text from column 11
//
// The outline program writes exactly these. A hand-written line may have
// one blank fewer: a text that begins in the blank's column keeps its first
// letter.
#pragma once

#include <cstdint>

#include "text/short_string.h"

constexpr int kHeadingMarkLength = 5;
constexpr int kFirstLevelColumn = 7;
constexpr int kLastLevelColumn = 8;
constexpr int kLevelBlankColumn = 9;
constexpr int kTitleBlankColumn = 10;

// ".HEAD" in the first five columns; columns are the line's bytes from
// column 1 on.
bool StartsHeading(const std::uint8_t* columns, int length);
inline bool IsHeadingLine(const ShortString& s) { return StartsHeading(s.s + 1, s.Len()); }

// Where a heading's text starts: after the blank in column 9, or in
// column 9 itself.
int HeadingTextColumn(const std::uint8_t* columns, int length);
inline int HeadingTextColumn(const ShortString& s) { return HeadingTextColumn(s.s + 1, s.Len()); }
// Where a title's text starts: after a second blank in column 10, or where
// a heading's text would.
int TitleTextColumn(const ShortString& s);
