// Whole conversions of small outlines, each checked against a document
// written in the formats' own codes.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

std::string Pn42(std::uint8_t level) { return wp42::Number(level); }
std::string Pn5(std::uint8_t level) { return wp5::Number(level); }
std::string Sp42(int spacing) { return spacing == 1 ? wp42::kSpacing1 : wp42::kSpacing2; }
std::string Sp5(int spacing) { return spacing == 1 ? wp5::kSpacing1 : wp5::kSpacing2; }
std::string Prefix() { return wp5::kPrefix; }

const std::string kHr = wp42::kHardReturn;
const std::string kSr = wp42::kSoftReturn;

struct DriverCase {
  const char* name;
  std::string input;
  SettingsChange settings;
  std::string expected;
  int exitCode = 0;
};

void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }

class DriverCases : public testing::TestWithParam<DriverCase> {};

TEST_P(DriverCases, WritesTheDocument) {
  const DriverCase& c = GetParam();
  ConversionResult r = ConvertInMemory(c.input, c.settings);
  EXPECT_EQ(r.exitCode, c.exitCode) << r.console;
  EXPECT_EQ(Hex(r.document), Hex(c.expected));
}

auto Fixed = [](ConversionSettings& s) { s.numbering = NumberingMode::Fixed; };

INSTANTIATE_TEST_SUITE_P(
    Outlines, DriverCases,
    testing::Values(
        DriverCase{"HeadingBlankLineText42", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", {},
                   Pn42(0) + wp42::kIndent + "Intro" + kHr + wp42::kIndentEnd + kHr + Sp42(2) +
                       "Some text." + kHr},
        DriverCase{"HeadingBlankLineText5", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", Wp5,
                   Prefix() + Pn5(0) + wp5::kIndent + "Intro" + kHr + wp5::kIndentEnd + kHr + Sp5(2) +
                       "Some text." + kHr},
        DriverCase{"OnlyAHeadingLine", ".HEAD 1  Alone", {}, Pn42(0) + wp42::kIndent + "Alone" + kHr +
                                                              wp42::kIndentEnd},
        // Level 2 lowered to 1, fixed numbering adds 128: the level byte 0x81.
        DriverCase{"FixedNumberLevel42", ".HEAD 1  A\r\n.HEAD 2  BB\r\n", Fixed,
                   Pn42(0x80) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + Pn42(0x81) +
                       wp42::kIndent + "BB" + kHr + wp42::kIndentEnd},
        DriverCase{"FixedNumberLevel5", ".HEAD 1  A\r\n.HEAD 2  BB\r\n",
                   [](ConversionSettings& s) { s.numbering = NumberingMode::Fixed, s.version = WpVersion::Wp50; },
                   Prefix() + Pn5(0x80) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd + Pn5(0x81) +
                       wp5::kIndent + "BB" + kHr + wp5::kIndentEnd},
        // Lines end at CR LF, a lone CR or a lone LF alike.
        DriverCase{"LoneCrAndLf", ".HEAD 1  A\rx\ny\r\n", {},
                   Pn42(0) + wp42::kIndent + "A" + kSr + "x" + kSr + "y" + kHr + wp42::kIndentEnd},
        // A short heading line keeps its return byte, and its level is the digit alone.
        DriverCase{"ShortHeadingLine", ".HEAD 1\r\n.HEAD 2\r\n\r\nText\r\n", {},
                   Pn42(0) + wp42::kIndent + kHr + wp42::kIndentEnd + Pn42(1) + wp42::kIndent +
                       kHr + wp42::kIndentEnd + kHr + Sp42(2) + "Text" + kHr},
        DriverCase{"HeadingsIndentedTabs42", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.headingsIndented = true; },
                   Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + "\t\t" + Pn42(2) +
                       wp42::kIndent + "BB" + kHr + wp42::kIndentEnd},
        DriverCase{"HeadingsIndentedTabs5", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.headingsIndented = true, s.version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd + wp5::kTab +
                       wp5::kTab + Pn5(2) + wp5::kIndent + "BB" + kHr + wp5::kIndentEnd},
        // 17 leading blanks: three tabs, the other two blanks dropped.
        DriverCase{"LeadingBlanks42", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1; },
                   Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + kHr + "\t\t\tx" + kHr},
        DriverCase{"LeadingBlanks5", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1, s.version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd + kHr + wp5::kTab +
                       wp5::kTab + wp5::kTab + "x" + kHr},
        // The tabs for leading blanks do not make a leading hyphen an inner one.
        DriverCase{"IndentedDashItem42", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1; },
                   Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + kHr + "\t-item" + kHr},
        DriverCase{"IndentedDashItem5", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1, s.version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd + kHr + wp5::kTab +
                       "-item" + kHr},
        // Two double-spaced paragraphs in a row: one spacing code.
        DriverCase{"SpacingOnlyWhereItChanges", ".HEAD 1  A\r\n\r\np\r\n\r\nq\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + kHr + Sp42(2) + "p" + kHr + kHr +
                       "q" + kHr + Sp42(1) + Pn42(0) + wp42::kIndent + "BB" + kHr + wp42::kIndentEnd},
        // A last heading line of at most 10 characters is never delivered.
        DriverCase{"LastShortHeadingDropped", ".HEAD 1  A\r\nx\r\n.HEAD  1\r\n", {},
                   Pn42(0) + wp42::kIndent + "A" + kSr + "x" + kHr + wp42::kIndentEnd},
        DriverCase{"LastLongHeadingKept", ".HEAD 1  A\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + Pn42(0) +
                       wp42::kIndent + "BB" + kHr + wp42::kIndentEnd},
        // A heading with no text still closes: its end code follows it.
        DriverCase{"EmptyHeadingCloses", ".HEAD 1  A\r\n.HEAD 2\r\n\r\nText\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1, s.protectHeadings = true; },
                   wp42::kProtectOn + Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd +
                       wp42::kProtectOff + wp42::kProtectOn + Pn42(1) + wp42::kIndent + kHr +
                       wp42::kIndentEnd + wp42::kProtectOff + kHr + "Text" + kHr},
        // Level 0 while levels are lowered is taken as level 0: no negative tab count.
        DriverCase{"NegativeLevelIsZero", ".HEAD 1  A\r\n.HEAD 0  BB\r\n",
                   [](ConversionSettings& s) { s.title = TitleChoice::NoTitle, s.headingsIndented = true, s.numbering = NumberingMode::Fixed; },
                   Pn42(0x80) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + Pn42(0x80) +
                       wp42::kIndent + "BB" + kHr + wp42::kIndentEnd},
        // Text indented to its heading: tabs per level, an indent, and its end.
        DriverCase{"TextIndented42", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.textIndented = true, s.textSpacing = 1; },
                   Pn42(2) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + kHr + "\t\t" +
                       wp42::kIndent + "t" + kHr + wp42::kIndentEnd},
        DriverCase{"TextIndented5", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.textIndented = true, s.textSpacing = 1, s.version = WpVersion::Wp50; },
                   Prefix() + Pn5(2) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd + kHr + wp5::kTab +
                       wp5::kTab + wp5::kIndent + "t" + kHr + wp5::kIndentEnd},
        // Heading double-spaced after single text, and back.
        DriverCase{"HeadingSpacing", ".HEAD 1  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.textSpacing = 1, s.headingSpacing = 2; },
                   Sp42(2) + Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd + kHr + Sp42(1) + "t" +
                       kHr}));

}  // namespace

namespace {

TEST(OutputBuffer, ParagraphLongerThanTheBufferKeepsEveryByteInOrder) {
  // One paragraph of about 60 KB, four times the buffer: written early, never
  // overrun, and the bytes come out as the flush rule orders them.
  std::string in = ".HEAD 1  A\r\n\r\n", expected;
  for (int i = 0; i < 600; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(90, 'x');
    in += line + "\r\n";
    expected += line + (i == 599 ? kHr : kSr);
  }
  for (auto version : {1, 2}) {
    ConversionResult r = ConvertInMemory(in, [&](ConversionSettings& s) {
      s.textSpacing = 1;
      s.version = version == 2 ? WpVersion::Wp50 : WpVersion::Wp42;
    });
    ASSERT_EQ(r.exitCode, 0);
    const std::string body = version == 2 ? r.document.substr(66) : r.document;
    const std::string head = version == 2 ? Pn5(0) + wp5::kIndent + "A" + kHr + wp5::kIndentEnd
                                          : Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd;
    EXPECT_EQ(Difference(body, head + kHr + expected), "") << "version " << version;
  }
}

}  // namespace
