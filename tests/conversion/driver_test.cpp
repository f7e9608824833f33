// Whole conversions of small outlines, each checked against a document built
// from the code tables.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "writer/wp5_prefix.h"
#include "writer/wp_codes.h"

namespace {

std::string Pn42(std::uint8_t level) {
  auto code = Wp42ParagraphNumber;
  code[1] = level;
  return Code(code);
}

std::string Pn5(std::uint8_t level) {
  auto code = Wp5ParagraphNumber;
  code[4] = level;
  return Code(code);
}

std::string Sp42(int spacing) {
  auto code = Wp42SpacingCode;
  code[2] = static_cast<std::uint8_t>(2 * spacing);
  return Code(code);
}

std::string Sp5(int spacing) {
  auto code = Wp5SpacingCode;
  code[7] = static_cast<std::uint8_t>(spacing);
  return Code(code);
}

std::string Prefix() { return Code(BuildWp5Prefix()); }

const std::string HR = Byte(HardReturn);
const std::string SR = Byte(SoftReturn);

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

auto Fixed = [](ConversionSettings& s) { s.NumberingMode = 1; };

INSTANTIATE_TEST_SUITE_P(
    Outlines, DriverCases,
    testing::Values(
        DriverCase{"HeadingBlankLineText42", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + "Intro" + HR + Code(Wp42IndentEnd) + HR + Sp42(2) +
                       "Some text." + HR},
        DriverCase{"HeadingBlankLineText5", ".HEAD 1  Intro\r\n\r\nSome text.\r\n", Wp5,
                   Prefix() + Pn5(0) + Code(Wp5IndentCode) + "Intro" + HR + Code(Wp5IndentEnd) + HR + Sp5(2) +
                       "Some text." + HR},
        DriverCase{"OnlyAHeadingLine", ".HEAD 1  Alone", {}, Pn42(0) + Code(Wp42IndentCode) + "Alone" + HR +
                                                              Code(Wp42IndentEnd)},
        // Level 2 lowered to 1, fixed numbering adds 128: the level byte 0x81.
        DriverCase{"FixedNumberLevel42", ".HEAD 1  A\r\n.HEAD 2  BB\r\n", Fixed,
                   Pn42(0x80) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + Pn42(0x81) +
                       Code(Wp42IndentCode) + "BB" + HR + Code(Wp42IndentEnd)},
        DriverCase{"FixedNumberLevel5", ".HEAD 1  A\r\n.HEAD 2  BB\r\n",
                   [](ConversionSettings& s) { s.NumberingMode = 1, s.WpVersion = 2; },
                   Prefix() + Pn5(0x80) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd) + Pn5(0x81) +
                       Code(Wp5IndentCode) + "BB" + HR + Code(Wp5IndentEnd)},
        // Lines end at CR LF, a lone CR or a lone LF alike.
        DriverCase{"LoneCrAndLf", ".HEAD 1  A\rx\ny\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + "A" + SR + "x" + SR + "y" + HR + Code(Wp42IndentEnd)},
        // A short heading line keeps its return byte, and its level is the digit alone.
        DriverCase{"ShortHeadingLine", ".HEAD 1\r\n.HEAD 2\r\n\r\nText\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + HR + Code(Wp42IndentEnd) + Pn42(1) + Code(Wp42IndentCode) +
                       HR + Code(Wp42IndentEnd) + HR + Sp42(2) + "Text" + HR},
        DriverCase{"HeadingsIndentedTabs42", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.HeadingsIndented = true; },
                   Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + "\t\t" + Pn42(2) +
                       Code(Wp42IndentCode) + "BB" + HR + Code(Wp42IndentEnd)},
        DriverCase{"HeadingsIndentedTabs5", ".HEAD 1  A\r\n.HEAD 3  BB\r\n",
                   [](ConversionSettings& s) { s.HeadingsIndented = true, s.WpVersion = 2; },
                   Prefix() + Pn5(0) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd) + Code(Wp5TabCode) +
                       Code(Wp5TabCode) + Pn5(2) + Code(Wp5IndentCode) + "BB" + HR + Code(Wp5IndentEnd)},
        // 17 leading blanks: three tabs, the other two blanks dropped.
        DriverCase{"LeadingBlanks42", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1; },
                   Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + HR + "\t\t\tx" + HR},
        DriverCase{"LeadingBlanks5", ".HEAD 1  A\r\n\r\n                 x\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1, s.WpVersion = 2; },
                   Prefix() + Pn5(0) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd) + HR + Code(Wp5TabCode) +
                       Code(Wp5TabCode) + Code(Wp5TabCode) + "x" + HR},
        // The tabs for leading blanks do not make a leading hyphen an inner one.
        DriverCase{"IndentedDashItem42", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1; },
                   Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + HR + "\t-item" + HR},
        DriverCase{"IndentedDashItem5", ".HEAD 1  A\r\n\r\n     -item\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1, s.WpVersion = 2; },
                   Prefix() + Pn5(0) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd) + HR + Code(Wp5TabCode) +
                       "-item" + HR},
        // Two double-spaced paragraphs in a row: one spacing code.
        DriverCase{"SpacingOnlyWhereItChanges", ".HEAD 1  A\r\n\r\np\r\n\r\nq\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + HR + Sp42(2) + "p" + HR + HR +
                       "q" + HR + Sp42(1) + Pn42(0) + Code(Wp42IndentCode) + "BB" + HR + Code(Wp42IndentEnd)},
        // A last heading line of at most 10 characters is never delivered.
        DriverCase{"LastShortHeadingDropped", ".HEAD 1  A\r\nx\r\n.HEAD  1\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + "A" + SR + "x" + HR + Code(Wp42IndentEnd)},
        DriverCase{"LastLongHeadingKept", ".HEAD 1  A\r\n.HEAD 1  BB\r\n", {},
                   Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + Pn42(0) +
                       Code(Wp42IndentCode) + "BB" + HR + Code(Wp42IndentEnd)},
        // A heading with no text still closes: its end code follows it.
        DriverCase{"EmptyHeadingCloses", ".HEAD 1  A\r\n.HEAD 2\r\n\r\nText\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1, s.ProtectHeadings[0] = true; },
                   Code(Wp42ProtectOn) + Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) +
                       Code(Wp42ProtectOff) + Code(Wp42ProtectOn) + Pn42(1) + Code(Wp42IndentCode) + HR +
                       Code(Wp42IndentEnd) + Code(Wp42ProtectOff) + HR + "Text" + HR},
        // Level 0 while levels are lowered is taken as level 0: no negative tab count.
        DriverCase{"NegativeLevelIsZero", ".HEAD 1  A\r\n.HEAD 0  BB\r\n",
                   [](ConversionSettings& s) { s.NoTitle = true, s.HeadingsIndented = true, s.NumberingMode = 1; },
                   Pn42(0x80) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + Pn42(0x80) +
                       Code(Wp42IndentCode) + "BB" + HR + Code(Wp42IndentEnd)},
        // Text indented to its heading: tabs per level, an indent, and its end.
        DriverCase{"TextIndented42", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextIndented[0] = true, s.TextSpacing[0] = 1; },
                   Pn42(2) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + HR + "\t\t" +
                       Code(Wp42IndentCode) + "t" + HR + Code(Wp42IndentEnd)},
        DriverCase{"TextIndented5", ".HEAD 3  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextIndented[0] = true, s.TextSpacing[0] = 1, s.WpVersion = 2; },
                   Prefix() + Pn5(2) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd) + HR + Code(Wp5TabCode) +
                       Code(Wp5TabCode) + Code(Wp5IndentCode) + "t" + HR + Code(Wp5IndentEnd)},
        // Heading double-spaced after single text, and back.
        DriverCase{"HeadingSpacing", ".HEAD 1  A\r\n\r\nt\r\n",
                   [](ConversionSettings& s) { s.TextSpacing[0] = 1, s.HeadingSpacing = 2; },
                   Sp42(2) + Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) + HR + Sp42(1) + "t" +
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
      s.TextSpacing[0] = 1;
      s.WpVersion = static_cast<std::uint8_t>(version);
    });
    ASSERT_EQ(r.exitCode, 0);
    const std::string body = version == 2 ? r.document.substr(66) : r.document;
    const std::string head = version == 2 ? Pn5(0) + Code(Wp5IndentCode) + "A" + HR + Code(Wp5IndentEnd)
                                          : Pn42(0) + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd);
    EXPECT_EQ(Difference(body, head + HR + expected), "") << "version " << version;
  }
}

}  // namespace
