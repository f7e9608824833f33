// "@" command lines in whole conversions: indenting set for the following
// paragraphs of their context, its end, and spacing switched at once.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

// Runs small outlines through a whole 4.2 conversion in memory and compares the document with
// codes put together from the helpers here. Each input opens with the same level 1 heading, whose
// codes come from Head42, so the rest of an expected string is what the commands and text after it
// give. The table covers main text, and the separate tests check that footnotes and main text keep
// their indents apart. Text spacing is 1 throughout, so a spacing code appears only where a
// command asks for it.
const std::string kHr = wp42::kHardReturn;

// Level 1 is written as level byte 0, and the indent ends after the heading's hard return, not
// before it.
std::string Head42() { return wp42::Number(0) + wp42::kIndent + "H" + kHr + wp42::kIndentEnd; }
std::string Sp42(int n) { return n == 1 ? wp42::kSpacing1 : wp42::kSpacing2; }

struct CommandCase {
  const char* name;
  std::string body;
  std::string expected;
  // Null leaves the console unchecked; otherwise this text must occur somewhere in it.
  const char* console = nullptr;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class Commands : public testing::TestWithParam<CommandCase> {};

TEST_P(Commands, Apply) {
  const CommandCase& c = GetParam();
  // The command line is what ends the heading here: a plain text line straight after it would join
  // the heading behind a soft return.
  ConversionResult r = ConvertInMemory(".HEAD 1  H\r\n" + c.body, [](ConversionSettings& s) { s.textSpacing = 1; });
  // A rejected command does not fail the run, so the bad @S cases expect 0 as well.
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + c.expected));
  if (c.console) {
    EXPECT_NE(r.console.find(c.console), std::string::npos) << r.console;
  }
}

const std::string kIn = wp42::kIndent;
const std::string kLr = wp42::kLeftRightIndent;
const std::string kEnd = wp42::kIndentEnd;

// A count repeats the indent code, but each paragraph gets a single end: @R2 gives two codes and
// one end for "a", then the same again for "b". A count of 12 gives one indent, and 0 gives none
// yet still an end. @S1 writes its code although spacing is already 1. After @S2 the next heading
// gets no spacing code, and replace sets its level byte, at index 1, to 1 for level 2.
INSTANTIATE_TEST_SUITE_P(
    AtLines, Commands,
    testing::Values(CommandCase{"LeftWithoutCount", "@L\r\na\r\n", kIn + "a" + kHr + kEnd},
                    CommandCase{"LeftLowerCaseThree", "@l3\r\na\r\n", kIn + kIn + kIn + "a" + kHr + kEnd},
                    CommandCase{"LeftTwelveIsOne", "@L12\r\na\r\n", kIn + "a" + kHr + kEnd},
                    CommandCase{"LeftZeroStillEnds", "@L0\r\na\r\n", "a" + kHr + kEnd},
                    CommandCase{"LeftRightTwo", "@R2\r\na\r\n\r\nb\r\n", kLr + kLr + "a" + kHr + kEnd + kHr + kLr + kLr +
                                                                               "b" + kHr + kEnd},
                    CommandCase{"EndStopsIndenting", "@L\r\na\r\n@E whatever\r\nb\r\n", kIn + "a" + kHr + kEnd + "b" + kHr},
                    CommandCase{"SpacingOne", "@S1\r\na\r\n", Sp42(1) + "a" + kHr},
                    CommandCase{"SpacingTwoStaysUntilTheDriverWritesItsOwn", "@S2\r\na\r\n.HEAD 2  Sub\r\n",
                                Sp42(2) + "a" + kHr + wp42::Number(0).replace(1, 1, "\x01") + kIn + "Sub" +
                                    kHr + kEnd},
                    CommandCase{"SpacingWithBlank", "@S 1\r\na\r\n", "a" + kHr,
                                "Error in number after @S.  Ignoring command.\n"},
                    CommandCase{"SpacingThree", "@S3\r\na\r\n", "a" + kHr,
                                "Error in number after @S.  Ignoring command.\n"},
                    CommandCase{"SpacingAlone", "@S\r\na\r\n", "a" + kHr,
                                "Error in number after @S.  Ignoring command.\n"}));

TEST(Commands, InsideAFootnoteTheyChangeOnlyTheFootnote) {
  // @R2 in the footnote: footnote paragraphs get two left-and-right indents;
  // main text keeps its @L1, mode and count. Each context's paragraph owes
  // its own indent end: main text's comes after the footnote, not inside it.
  const std::string in = ".HEAD 1  H\r\n@L1\r\na@** n\r\n@R2\r\n\r\nfoot\\\r\n\r\nb\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.textSpacing = 1; });
  // The kEnd after the footnote answers main text's kIn; the footnote's two kLr get no end code of
  // their own.
  EXPECT_EQ(Hex(r.document), Hex(Head42() + kIn + "a" + wp42::kFootnoteStart + "n" + kHr + kHr + kLr + kLr + "foot" +
                                 wp42::kFootnoteEnd + kHr + kEnd + kHr + kIn + "b" + kHr + kEnd));
}

TEST(Commands, AnEndInsideAFootnoteLeavesMainTextIndented) {
  const std::string in = ".HEAD 1  H\r\n@L2\r\na@** n\r\n@E\r\nfoot\\\r\n\r\nb\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.textSpacing = 1; });
  // The @E line still ends the footnote's paragraph, so a hard return, not a soft one, parts "n"
  // from "foot", and "b" keeps both indents of @L2.
  EXPECT_EQ(Hex(r.document), Hex(Head42() + kIn + kIn + "a" + wp42::kFootnoteStart + "n" + kHr + "foot" +
                                 wp42::kFootnoteEnd + kHr + kEnd + kHr + kIn + kIn + "b" + kHr + kEnd));
}

// The indent of a footnote's last paragraph ends with its footnote: the
// next footnote's first paragraph owes no end of indent for it.
TEST(Commands, ANextFootnoteOwesNothingForTheLastOnesIndent) {
  const std::string in = ".HEAD 1  H\r\n\r\na@** n\r\n@L1\r\nx\\ b\r\n\r\nc@** m\r\n\r\ny\\ d\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.textSpacing = 1; });
  // The first footnote's @L1 still holds in the second, so "y" is indented, while "m", on the
  // opening line, and main text are not.
  EXPECT_EQ(Hex(r.document), Hex(Head42() + kHr + "a" + wp42::kFootnoteStart + "n" + kHr + kIn + "x" + wp42::kFootnoteEnd +
                                 " b" + kHr + kHr + "c" + wp42::kFootnoteStart + "m" + kHr + kHr + kIn + "y" +
                                 wp42::kFootnoteEnd + " d" + kHr));
}

}  // namespace
