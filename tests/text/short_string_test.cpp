// The string routines over length-prefixed strings: searches, trims and
// substitutions, each checked on small tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "text/short_string.h"

namespace {

ShortString S(const std::string& text, int capacity = kLineCapacity) { return ShortString(capacity, text); }

struct FindCase {
  std::string text;
  char c;
  int start;
  int expected;
};

TEST(ShortStringSearch, CharPosAfterStartsBehindTheStartPosition) {
  const FindCase cases[] = {
      {"abcabc", 'b', 0, 2}, {"abcabc", 'b', 2, 5}, {"abcabc", 'b', 5, 0}, {"abcabc", 'c', 5, 6},
      {"abcabc", 'c', 6, 0}, {"abc", 'a', 3, 0},    {"abc", 'a', 10, 0},   {"", 'a', 0, 0},
      {"abc", 'z', 0, 0},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.c + " after " + std::to_string(c.start));
    EXPECT_EQ(CharPosAfter(static_cast<std::uint8_t>(c.c), S(c.text), c.start), c.expected);
    if (c.start == 0) {
      EXPECT_EQ(CharPos(static_cast<std::uint8_t>(c.c), S(c.text)), c.expected);
    }
  }
}

TEST(ShortStringSearch, CharPosComparesBytesExactly) {
  EXPECT_EQ(CharPos('A', S("abcA")), 4);
  EXPECT_EQ(CharPos(0xBF, S("ab\xBF")), 3);
  EXPECT_EQ(CharPos(0, S(std::string("a\0b", 3))), 2);
}

TEST(ShortStringSearch, FirstOfAnyGivesTheEarliestPositionOfAnyCharacterOfTheSet) {
  struct Case {
    std::string set, text;
    int expected;
  };
  const Case cases[] = {
      {"\xBE\xBF", "ab\xBF" "defg\xBE", 3},
      {"\xBF\xBE", "ab\xBF" "defg\xBE", 3},
      {"xyz", "abcz", 4},
      {"ax", "abc", 1},
      {"xyz", "abc", 0},
      {"", "abc", 0},
      {"abc", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set + " in " + c.text);
    EXPECT_EQ(FirstOfAny(c.set, S(c.text)), c.expected);
  }
}

TEST(ShortStringSearch, SubstringPosFindsOnlyWholeOccurrencesAtOrAfterStart) {
  EXPECT_EQ(SubstringPos("ab", S("xxabab")), 3);
  EXPECT_EQ(SubstringPos("ab", S("xxabab"), 4), 5);
  EXPECT_EQ(SubstringPos("ab", S("xxa")), 0);
  EXPECT_EQ(SubstringPos("ab", S("")), 0);
}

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

TEST(ShortStringTrim, BlankToEmptyEmptiesOnlyStringsOfBlanks) {
  const TrimCase cases[] = {{"   ", "", 0}, {" a ", " a ", 0}, {" \t ", " \t ", 0}, {"", "", 0}, {" ", "", 0}};
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.text);
    ShortString str = S(c.text);
    BlankToEmpty(str);
    EXPECT_EQ(str.Str(), c.expected);
  }
}

struct ReplaceCase {
  std::string target, pattern, replacement;
  int limit;
  std::string expected;
  bool fits;
};

TEST(ShortStringReplace, ReplaceAllWorksLeftToRightAndNeverRescansItsInsertions) {
  const ReplaceCase cases[] = {
      {"----", "--", "~~", 255, "~~~~", true},
      {"-----", "--", "=", 255, "==-", true},
      {"aaa", "a", "aa", 255, "aaaaaa", true},
      {"xa", "aa", "b", 255, "xa", true},
      {"abab", "ab", "", 255, "", true},
      {"hello", "xyz", "q", 255, "hello", true},
      {"", "a", "b", 255, "", true},
      {"a-b-c", "-", "--", 6, "a--b-c", false},
      {"a-b-c", "-", "--", 7, "a--b--c", true},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.target + " / " + c.pattern + " -> " + c.replacement);
    ShortString target = S(c.target);
    bool fits = !c.fits;
    ReplaceAll(target, c.pattern, c.replacement, fits, c.limit);
    EXPECT_EQ(target.Str(), c.expected);
    EXPECT_EQ(fits, c.fits);
  }
}

TEST(ShortStringReplace, GrowthStopsAtTheLimitAndAnExactFitPasses) {
  const std::string tail = "-" + std::string(2, 'b');
  ShortString over = S(std::string(251, 'a') + tail);  // 254 characters
  bool fits = true;
  ReplaceAll(over, "-", "---", fits, 255);
  EXPECT_FALSE(fits);
  EXPECT_EQ(over.Str(), std::string(251, 'a') + tail);

  ShortString exact = S(std::string(250, 'a') + tail);  // 253 characters
  ReplaceAll(exact, "-", "---", fits, 255);
  EXPECT_TRUE(fits);
  EXPECT_EQ(exact.Len(), 255);
  EXPECT_EQ(exact.Str(), std::string(250, 'a') + "---bb");
}

TEST(ShortStringReplace, ShrinkingAFullLineAlwaysFits) {
  ShortString full = S(std::string(253, 'a') + "--");
  bool fits = false;
  ReplaceAll(full, "--", "-", fits, 255);
  EXPECT_TRUE(fits);
  EXPECT_EQ(full.Str(), std::string(253, 'a') + "-");
}

TEST(ShortStringReplace, PatternAndReplacementMayBePartsOfTheTarget) {
  ShortString target = S("ab-ab");
  bool fits = false;
  ReplaceAll(target, target.View().substr(0, 2), target.View().substr(2, 1), fits, 255);
  EXPECT_TRUE(fits);
  EXPECT_EQ(target.Str(), "---");
}

TEST(ShortStringCase, UpperStringFoldsOnlyAToZ) {
  ShortString str = S("az AZ 09 `{ \x80\xE4\xFF");
  UpperString(str);
  EXPECT_EQ(str.Str(), "AZ AZ 09 `{ \x80\xE4\xFF");
}

TEST(ShortStringCase, ReplaceCharReplacesEveryOccurrence) {
  ShortString str = S("a/b//c");
  ReplaceChar(str, '/', '\\');
  EXPECT_EQ(str.Str(), "a\\b\\\\c");
}

TEST(ShortStringBytes, SamePrefixComparesTheFirstNBytesOnly) {
  ShortString a = S(".HEAD 01"), b = S(".HEADLINE"), c = S(".head");
  EXPECT_TRUE(SamePrefix(&a.s[1], &b.s[1], 5));
  EXPECT_FALSE(SamePrefix(&a.s[1], &b.s[1], 6));
  EXPECT_FALSE(SamePrefix(&a.s[1], &c.s[1], 5));
  EXPECT_TRUE(SamePrefix(&a.s[1], &c.s[1], 1));
}

TEST(ShortStringBytes, RepeatCharBuildsARunOfOneCharacter) {
  EXPECT_EQ(RepeatChar(0, 'x').Str(), "");
  EXPECT_EQ(RepeatChar(3, '\t').Str(), "\t\t\t");
  EXPECT_EQ(RepeatChar(255, 'x').Str(), std::string(255, 'x'));
}

TEST(ShortStringCapacity, ValuesLongerThanTheCapacityAreCut) {
  ShortString name = S(std::string(70, 'n'), kNameCapacity);
  EXPECT_EQ(name.Len(), 64);
  name.Insert(1, "C:\\");
  EXPECT_EQ(name.Str(), "C:\\" + std::string(61, 'n'));
  name.Append(".PCO");
  EXPECT_EQ(name.Len(), 64);
  ShortString line = S(std::string(300, 'l'));
  EXPECT_EQ(line.Len(), 255);
}

}  // namespace
