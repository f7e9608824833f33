// Whole conversions of small outlines, each checked against a document
// written in the formats' own codes.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

std::string Pn42(std::uint8_t level) { return wp42::Number(level); }
std::string Pn5(std::uint8_t level) { return wp5::Number(level); }
std::string Sp42(int spacing) { return spacing == 1 ? wp42::Spacing1 : wp42::Spacing2; }
std::string Sp5(int spacing) { return spacing == 1 ? wp5::Spacing1 : wp5::Spacing2; }
std::string Prefix() { return wp5::Prefix; }

const std::string HR = wp42::HardReturn;
const std::string SR = wp42::SoftReturn;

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

auto Fixed = [](ConversionSettings& s) { s.Numbering = NumberingMode::Fixed; };

INSTANTIATE_TEST_SUITE_P(
    Outlines, DriverCases,
    testing::Values(
        DriverCase{"HeadingBlankLineText42", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", {},
                   Pn42(0) + wp42::Indent + "Intro" + HR + wp42::IndentEnd + HR + Sp42(2) +
                       "Some text." + HR},
        DriverCase{"HeadingBlankLineText5", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", Wp5,
                   Prefix() + Pn5(0) + wp5::Indent + "Intro" + HR + wp5::IndentEnd + HR + Sp5(2) +
                       "Some text." + HR},
        DriverCase{"OnlyAHeadingLine", ".HEAD 1  Alone", {}, Pn42(0) + wp42::Indent + "Alone" + HR +
                                                              wp42::IndentEnd},
        // Level 2 lowered to 1, fixed numbering adds 128: the level byte 0x81.
        DriverCase{"FixedNumberLevel42", ".HEAD 1  A\r\n.HEAD 2  BB\r\n", Fixed,
                   Pn42(0x80) + wp42::Indent + "A" + HR + wp42::IndentEnd + Pn42(0x81) +
                       wp42::Indent + "BB" + HR + wp42::IndentEnd},
        DriverCase{"FixedNumberLevel5", ".HEAD 1  A\r\n.HEAD 2  BB\r\n",
                   [](ConversionSettings& s) { s.Numbering = NumberingMode::Fixed, s.Version = WpVersion::Wp50; },
                   Prefix() + Pn5(0x80) + wp5::Indent + "A" + HR + wp5::IndentEnd + Pn5(0x81) +
                       wp5::Indent + "BB" + HR + wp5::IndentEnd},
        // Lines end at CR LF, a lone CR or a lone LF alike.
        DriverCase{"LoneCrAndLf", ".HEAD 1  A\rx\ny\r\n", {},
                   Pn42(0) + wp42::Indent + "A" + SR + "x" + SR + "y" + HR + wp42::IndentEnd},
        // A short heading line keeps its return byte, and its level is the digit alone.
        DriverCase{"ShortHeadingLine", ".HEAD 1\r\n.HEAD 2\r\n\r\nText\r\n", {},
                   Pn42(0) + wp42::Indent + HR + wp42::IndentEnd + Pn42(1) + wp42::Indent +
                       HR + wp42::IndentEnd + HR + Sp42(2) + "Text" + HR},
        DriverCase{"HeadingsIndentedTabs42", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.HeadingsIndented = true; },
                   Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + "\t\t" + Pn42(2) +
                       wp42::Indent + "BB" + HR + wp42::IndentEnd},
        DriverCase{"HeadingsIndentedTabs5", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.HeadingsIndented = true, s.Version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::Indent + "A" + HR + wp5::IndentEnd + wp5::Tab +
                       wp5::Tab + Pn5(2) + wp5::Indent + "BB" + HR + wp5::IndentEnd},
        // 17 leading blanks: three tabs, the other two blanks dropped.
        DriverCase{"LeadingBlanks42", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1; },
                   Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + HR + "\t\t\tx" + HR},
        DriverCase{"LeadingBlanks5", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1, s.Version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::Indent + "A" + HR + wp5::IndentEnd + HR + wp5::Tab +
                       wp5::Tab + wp5::Tab + "x" + HR},
        // The tabs for leading blanks do not make a leading hyphen an inner one.
        DriverCase{"IndentedDashItem42", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1; },
                   Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + HR + "\t-item" + HR},
        DriverCase{"IndentedDashItem5", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1, s.Version = WpVersion::Wp50; },
                   Prefix() + Pn5(0) + wp5::Indent + "A" + HR + wp5::IndentEnd + HR + wp5::Tab +
                       "-item" + HR},
        // Two double-spaced paragraphs in a row: one spacing code.
        DriverCase{"SpacingOnlyWhereItChanges", ".HEAD 1  A\r\n\r\np\r\n\r\nq\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + HR + Sp42(2) + "p" + HR + HR +
                       "q" + HR + Sp42(1) + Pn42(0) + wp42::Indent + "BB" + HR + wp42::IndentEnd},
        // A last heading line of at most 10 characters is never delivered.
        DriverCase{"LastShortHeadingDropped", ".HEAD 1  A\r\nx\r\n.HEAD  1\r\n", {},
                   Pn42(0) + wp42::Indent + "A" + SR + "x" + HR + wp42::IndentEnd},
        DriverCase{"LastLongHeadingKept", ".HEAD 1  A\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + Pn42(0) +
                       wp42::Indent + "BB" + HR + wp42::IndentEnd},
        // A heading with no text still closes: its end code follows it.
        DriverCase{"EmptyHeadingCloses", ".HEAD 1  A\r\n.HEAD 2\r\n\r\nText\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1, s.ProtectHeadings = true; },
                   wp42::ProtectOn + Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd +
                       wp42::ProtectOff + wp42::ProtectOn + Pn42(1) + wp42::Indent + HR +
                       wp42::IndentEnd + wp42::ProtectOff + HR + "Text" + HR},
        // Level 0 while levels are lowered is taken as level 0: no negative tab count.
        DriverCase{"NegativeLevelIsZero", ".HEAD 1  A\r\n.HEAD 0  BB\r\n",
                   [](ConversionSettings& s) { s.Title = TitleChoice::NoTitle, s.HeadingsIndented = true, s.Numbering = NumberingMode::Fixed; },
                   Pn42(0x80) + wp42::Indent + "A" + HR + wp42::IndentEnd + Pn42(0x80) +
                       wp42::Indent + "BB" + HR + wp42::IndentEnd},
        // Text indented to its heading: tabs per level, an indent, and its end.
        DriverCase{"TextIndented42", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextIndented = true, s.TextSpacing = 1; },
                   Pn42(2) + wp42::Indent + "A" + HR + wp42::IndentEnd + HR + "\t\t" +
                       wp42::Indent + "t" + HR + wp42::IndentEnd},
        DriverCase{"TextIndented5", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextIndented = true, s.TextSpacing = 1, s.Version = WpVersion::Wp50; },
                   Prefix() + Pn5(2) + wp5::Indent + "A" + HR + wp5::IndentEnd + HR + wp5::Tab +
                       wp5::Tab + wp5::Indent + "t" + HR + wp5::IndentEnd},
        // Heading double-spaced after single text, and back.
        DriverCase{"HeadingSpacing", ".HEAD 1  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextSpacing = 1, s.HeadingSpacing = 2; },
                   Sp42(2) + Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd + HR + Sp42(1) + "t" +
                       HR}));

}  // namespace

namespace {

TEST(OutputBuffer, ParagraphLongerThanTheBufferKeepsEveryByteInOrder) {
  // One paragraph of about 60 KB, four times the buffer: written early, never
  // overrun, and the bytes come out as the flush rule orders them.
  std::string in = ".HEAD 1  A\r\n\r\n", expected;
  for (int i = 0; i < 600; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(90, 'x');
    in += line + "\r\n";
    expected += line + (i == 599 ? HR : SR);
  }
  for (auto version : {1, 2}) {
    ConversionResult r = ConvertInMemory(in, [&](ConversionSettings& s) {
      s.TextSpacing = 1;
      s.Version = version == 2 ? WpVersion::Wp50 : WpVersion::Wp42;
    });
    ASSERT_EQ(r.exitCode, 0);
    const std::string body = version == 2 ? r.document.substr(66) : r.document;
    const std::string head = version == 2 ? Pn5(0) + wp5::Indent + "A" + HR + wp5::IndentEnd
                                          : Pn42(0) + wp42::Indent + "A" + HR + wp42::IndentEnd;
    EXPECT_EQ(Difference(body, head + HR + expected), "") << "version " << version;
  }
}

}  // namespace
