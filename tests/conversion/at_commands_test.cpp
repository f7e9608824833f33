// "@" command lines in whole conversions: indenting set for the following
// paragraphs of their context, its end, and spacing switched at once.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

const std::string HR = wp42::HardReturn;

std::string Head42() { return wp42::Number(0) + wp42::Indent + "H" + HR + wp42::IndentEnd; }
std::string Sp42(int n) { return n == 1 ? wp42::Spacing1 : wp42::Spacing2; }

struct CommandCase {
  const char* name;
  std::string body;
  std::string expected;
  const char* console = nullptr;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class Commands : public testing::TestWithParam<CommandCase> {};

TEST_P(Commands, Apply) {
  const CommandCase& c = GetParam();
  ConversionResult r = ConvertInMemory(".HEAD 1  H\r\n" + c.body, [](ConversionSettings& s) { s.TextSpacing = 1; });
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + c.expected));
  if (c.console) {
    EXPECT_NE(r.console.find(c.console), std::string::npos) << r.console;
  }
}

const std::string In = wp42::Indent;
const std::string LR = wp42::LeftRightIndent;
const std::string End = wp42::IndentEnd;

INSTANTIATE_TEST_SUITE_P(
    AtLines, Commands,
    testing::Values(CommandCase{"LeftWithoutCount", "@L\r\na\r\n", In + "a" + HR + End},
                    CommandCase{"LeftLowerCaseThree", "@l3\r\na\r\n", In + In + In + "a" + HR + End},
                    CommandCase{"LeftTwelveIsOne", "@L12\r\na\r\n", In + "a" + HR + End},
                    CommandCase{"LeftZeroStillEnds", "@L0\r\na\r\n", "a" + HR + End},
                    CommandCase{"LeftRightTwo", "@R2\r\na\r\n\r\nb\r\n", LR + LR + "a" + HR + End + HR + LR + LR +
                                                                               "b" + HR + End},
                    CommandCase{"EndStopsIndenting", "@L\r\na\r\n@E whatever\r\nb\r\n", In + "a" + HR + End + "b" + HR},
                    CommandCase{"SpacingOne", "@S1\r\na\r\n", Sp42(1) + "a" + HR},
                    CommandCase{"SpacingTwoStaysUntilTheDriverWritesItsOwn", "@S2\r\na\r\n.HEAD 2  Sub\r\n",
                                Sp42(2) + "a" + HR + wp42::Number(0).replace(1, 1, "\x01") + In + "Sub" +
                                    HR + End},
                    CommandCase{"SpacingWithBlank", "@S 1\r\na\r\n", "a" + HR,
                                "Error in number after @S.  Ignoring command.\n"},
                    CommandCase{"SpacingThree", "@S3\r\na\r\n", "a" + HR,
                                "Error in number after @S.  Ignoring command.\n"},
                    CommandCase{"SpacingAlone", "@S\r\na\r\n", "a" + HR,
                                "Error in number after @S.  Ignoring command.\n"}));

TEST(Commands, InsideAFootnoteTheyChangeOnlyTheFootnote) {
  // @R2 in the footnote: footnote paragraphs get two left-and-right indents;
  // main text keeps its @L1, mode and count. Each context's paragraph owes
  // its own indent end: main text's comes after the footnote, not inside it.
  const std::string in = ".HEAD 1  H\r\n@L1\r\na@** n\r\n@R2\r\n\r\nfoot\\\r\n\r\nb\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.TextSpacing = 1; });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + In + "a" + wp42::FootnoteStart + "n" + HR + HR + LR + LR + "foot" +
                                 wp42::FootnoteEnd + HR + End + HR + In + "b" + HR + End));
}

TEST(Commands, AnEndInsideAFootnoteLeavesMainTextIndented) {
  const std::string in = ".HEAD 1  H\r\n@L2\r\na@** n\r\n@E\r\nfoot\\\r\n\r\nb\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.TextSpacing = 1; });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + In + In + "a" + wp42::FootnoteStart + "n" + HR + "foot" +
                                 wp42::FootnoteEnd + HR + End + HR + In + In + "b" + HR + End));
}

// The indent of a footnote's last paragraph ends with its footnote: the
// next footnote's first paragraph owes no end of indent for it.
TEST(Commands, ANextFootnoteOwesNothingForTheLastOnesIndent) {
  const std::string in = ".HEAD 1  H\r\n\r\na@** n\r\n@L1\r\nx\\ b\r\n\r\nc@** m\r\n\r\ny\\ d\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.TextSpacing = 1; });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + HR + "a" + wp42::FootnoteStart + "n" + HR + In + "x" + wp42::FootnoteEnd +
                                 " b" + HR + HR + "c" + wp42::FootnoteStart + "m" + HR + HR + In + "y" +
                                 wp42::FootnoteEnd + " d" + HR));
}

}  // namespace
