// The string routines over length-prefixed strings: searches, trims and case,
// each checked on small cases.
#include <gtest/gtest.h>

#include <string>

#include "text/short_string.h"

namespace {

// Checks ShortString's searches, trims, upper-casing and capacity limits. The tests build their
// strings with S, at kLineCapacity unless told otherwise; the searches return a position, while
// the other routines change the string in place and are judged by its text or length. Positions
// count from 1, and 0 means no match.
ShortString S(const std::string& text, int capacity = kLineCapacity) { return ShortString(capacity, text); }

TEST(ShortStringSearch, CharPosComparesBytesExactly) {
  EXPECT_EQ(CharPos('A', S("abcA")), 4);
  EXPECT_EQ(CharPos(0xBF, S("ab\xBF")), 3);
  // The length is given because a string built from the literal alone would end at the zero byte.
  EXPECT_EQ(CharPos(0, S(std::string("a\0b", 3))), 2);
}

TEST(ShortStringSearch, SubstringPosFindsOnlyWholeOccurrencesAtOrAfterStart) {
  EXPECT_EQ(SubstringPos("ab", S("xxabab")), 3);
  // A search from 4 passes over the match at 3, yet the result still counts from the beginning of
  // the string.
  EXPECT_EQ(SubstringPos("ab", S("xxabab"), 4), 5);
  EXPECT_EQ(SubstringPos("ab", S("xxa")), 0);
  // A match can begin inside a partial one.
  EXPECT_EQ(SubstringPos("@**", S("@*@**")), 3);
  EXPECT_EQ(SubstringPos("ab", S("")), 0);
}

// Only the leading trim reads removed; the other tables put 0 there even where characters go.
struct TrimCase {
  std::string text;
  std::string expected;
  int removed;
};

TEST(ShortStringTrim, StripLeadingRemovesTheWholeRunAndCountsIt) {
  const TrimCase cases[] = {
      {"xxab", "ab", 2}, {"xxx", "", 3}, {"axx", "axx", 0}, {"", "", 0}, {"x", "", 1}, {"xaxa", "axa", 1},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.text);
    ShortString counted = S(c.text);
    EXPECT_EQ(StripLeadingCount(counted, 'x'), c.removed);
    EXPECT_EQ(counted.Str(), c.expected);
    ShortString plain = S(c.text);
    StripLeading(plain, 'x');
    EXPECT_EQ(plain.Str(), c.expected);
  }
}

TEST(ShortStringTrim, StripTrailingRemovesTheWholeRunAtTheEnd) {
  const TrimCase cases[] = {{"abxx", "ab", 0}, {"xx", "", 0}, {"xxab", "xxab", 0}, {"", "", 0}, {"axax", "axa", 0}};
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.text);
    ShortString str = S(c.text);
    StripTrailing(str, 'x');
    EXPECT_EQ(str.Str(), c.expected);
  }
}

TEST(ShortStringTrim, DropThroughCharKeepsWhatFollowsTheFirstOccurrence) {
  const TrimCase cases[] = {{"a:b:c", "b:c", 0}, {"abc:", "", 0}, {"abc", "abc", 0}, {":", "", 0}, {"", "", 0}};
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.text);
    ShortString str = S(c.text);
    DropThroughChar(str, ':');
    EXPECT_EQ(str.Str(), c.expected);
  }
}

// A tab is no blank here, so " \t " stays whole.
TEST(ShortStringTrim, BlankToEmptyEmptiesOnlyStringsOfBlanks) {
  const TrimCase cases[] = {{"   ", "", 0}, {" a ", " a ", 0}, {" \t ", " \t ", 0}, {"", "", 0}, {" ", "", 0}};
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.text);
    ShortString str = S(c.text);
    BlankToEmpty(str);
    EXPECT_EQ(str.Str(), c.expected);
  }
}

TEST(ShortStringCase, UpperStringFoldsOnlyAToZ) {
  // The signs ` and { stand just before a and just after z, so they catch a range that is one too
  // wide.
  ShortString str = S("az AZ 09 `{ \x80\xE4\xFF");
  UpperString(str);
  EXPECT_EQ(str.Str(), "AZ AZ 09 `{ \x80\xE4\xFF");
}

TEST(ShortStringCapacity, ValuesLongerThanTheCapacityAreCut) {
  ShortString name = S(std::string(70, 'n'), kNameCapacity);
  EXPECT_EQ(name.Len(), 64);
  // The insert pushes the tail off the end: 3 new characters leave room for 61 of the 64.
  name.Insert(1, "C:\\");
  EXPECT_EQ(name.Str(), "C:\\" + std::string(61, 'n'));
  // The string is already full, so nothing of the suffix gets in.
  name.Append(".PCO");
  EXPECT_EQ(name.Len(), 64);
  ShortString line = S(std::string(300, 'l'));
  EXPECT_EQ(line.Len(), 255);
}

}  // namespace
