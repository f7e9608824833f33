// The title area before the first heading, centring, and the checks on
// heading levels.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

// Runs whole conversions in memory and checks three results: the exit code, the console text and
// the bytes of the document. Each test passes a function that changes the default settings, and
// spells the expected document as text joined with the codes of the format, compared in hex so
// that a failure can be read. The title tests follow the first line and the lines up to the first
// heading, the table of levels tries both sides of each limit, and the last test works out how
// much of a stopped run reaches the output.
std::string Pn42(std::uint8_t level) { return wp42::Number(level); }

const std::string kHr = wp42::kHardReturn;
const std::string kSr = wp42::kSoftReturn;

TEST(TitleArea, ZeroInColumnSevenIsTheTitleAndLaterHeadingsAreLowered) {
  ConversionResult r = ConvertInMemory(".HEAD 0   My Title\r\n\r\n.HEAD 2  Sub\r\n", [](ConversionSettings& s) {
    s.textSpacing = 1;
    s.numbering = NumberingMode::Fixed;
  });
  EXPECT_EQ(r.exitCode, 0);
  // The empty line gives the second return. Level 2 is lowered by one to 1 because the file has a
  // title, and fixed numbering adds 0x80, which makes 0x81.
  EXPECT_EQ(Hex(r.document), Hex("My Title" + kHr + kHr + Pn42(0x81) + wp42::kIndent + "Sub" + kHr +
                                 wp42::kIndentEnd));
}

TEST(TitleArea, NoTitleKeepsLevelsAsWritten) {
  ConversionResult r = ConvertInMemory(".HEAD 0  Top\r\n.HEAD 2  Sub\r\n", [](ConversionSettings& s) {
    // The 0 is now a heading level like the others and nothing is lowered: 0 gives 0x80 and 2
    // gives 0x82.
    s.title = TitleChoice::NoTitle;
    s.numbering = NumberingMode::Fixed;
  });
  EXPECT_EQ(Hex(r.document), Hex(Pn42(0x80) + wp42::kIndent + "Top" + kHr + wp42::kIndentEnd +
                                 Pn42(0x82) + wp42::kIndent + "Sub" + kHr + wp42::kIndentEnd));
}

TEST(TitleArea, HasTitleMakesAnyFirstLineTheTitle) {
  ConversionResult r = ConvertInMemory(".HEAD 1   Title\r\n.HEAD 2  Sub\r\n", [](ConversionSettings& s) {
    // With this choice the 1 in the first line makes no heading, and the 2 after it is still
    // lowered to 1.
    s.title = TitleChoice::Title;
    s.textSpacing = 1;
    s.numbering = NumberingMode::Fixed;
  });
  // Text of a title line starts at column 11.
  EXPECT_EQ(Hex(r.document), Hex("Title" + kHr + Pn42(0x81) + wp42::kIndent + "Sub" + kHr +
                                 wp42::kIndentEnd));
}

TEST(TitleArea, CentredLinesUpToTheFirstBlankLine) {
  const std::string in = ".HEAD 0    Big Title  \r\nsecond line\r\n\r\nbody\r\n.HEAD 1  Head\r\n";
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) {
    s.centerTitle = true;
    s.headingSpacing = 2;
    s.textSpacing = 1;
  });
  auto spacing = [](int n) { return n == 1 ? wp42::kSpacing1 : wp42::kSpacing2; };
  // Each title line has its own pair of centre codes. The blank before "Big" goes and one of the
  // two after "Title" stays. The title takes the heading spacing; the empty line ends the
  // centring, and text spacing begins only after it. A spacing code is written where the value
  // changes, not for each line.
  EXPECT_EQ(Hex(r.document),
            Hex(spacing(2) + wp42::kCenter + "Big Title " + kHr + wp42::kCenterEnd + wp42::kCenter +
                "second line" + kHr + wp42::kCenterEnd + kHr + spacing(1) + "body" + kHr + spacing(2) + Pn42(0) +
                wp42::kIndent + "Head" + kHr + wp42::kIndentEnd));
}

// A title line without text still ends its line; the text after it follows.
TEST(TitleArea, AnEmptyTitleLineIsAnEmptyParagraph) {
  ConversionResult r = ConvertInMemory(".HEAD 0\r\ntext\r\n", [](ConversionSettings& s) { s.textSpacing = 1; });
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(kHr + "text" + kHr));
}

TEST(TitleArea, CentredInWp5) {
  ConversionResult r = ConvertInMemory(".HEAD 0   T\r\n", [](ConversionSettings& s) {
    s.centerTitle = true;
    s.version = WpVersion::Wp50;
  });
  EXPECT_EQ(r.exitCode, 0);
  // The body is compared from byte 66 on. Only the code that starts centring differs from 4.2
  // here; the return and the end of centring are the same bytes in both versions.
  EXPECT_EQ(Hex(r.document.substr(66)), Hex(wp5::kCenter + "T" + kHr + wp42::kCenterEnd));
}

TEST(TitleArea, FileThatEndsInsideTheTitleEndsNormally) {
  // The first input ends while lines are still being centred, the second after blank lines but
  // before any heading.
  for (const char* in : {".HEAD 0   Only a title\r\n", ".HEAD 0   T\r\nmore\r\n\r\n\r\n"}) {
    ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.centerTitle = true; });
    EXPECT_EQ(r.exitCode, 0) << in << r.console;
  }
}

TEST(TitleArea, AtLinesBeforeTheFirstHeadingAreText) {
  ConversionResult r = ConvertInMemory(".HEAD 0   T\r\n\r\n@L2\r\n.HEAD 1  HH\r\n",
                                       [](ConversionSettings& s) { s.textSpacing = 1; });
  // Before the first heading "@L2" is copied out as it stands instead of acting as a command.
  EXPECT_EQ(Hex(r.document), Hex("T" + kHr + kHr + "@L2" + kHr + Pn42(0) + wp42::kIndent + "HH" + kHr +
                                 wp42::kIndentEnd));
}

struct LevelCase {
  const char* name;
  std::string input;
  // 2 selects 5.0 and any other value 4.2.
  int version;
  int exitCode;
  // Null for a run that must print nothing beyond its opening message.
  const char* message;
  // Set, it keeps the levels as written; otherwise each is lowered by one.
  bool noTitle = false;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelChecks : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelChecks, AcceptOrStop) {
  const LevelCase& c = GetParam();
  ConversionResult r = ConvertInMemory(c.input, [&](ConversionSettings& s) {
    s.version = c.version == 2 ? WpVersion::Wp50 : WpVersion::Wp42;
    if (c.noTitle) s.title = TitleChoice::NoTitle;
  });
  EXPECT_EQ(r.exitCode, c.exitCode) << r.console;
  // A stop message must come right after a bell and fill its line to the end. Without a message
  // the whole console text is compared, so an unexpected warning fails too.
  if (c.message) EXPECT_NE(r.console.find(std::string("\a") + c.message + "\n"), std::string::npos) << r.console;
  else EXPECT_EQ(r.console, "Beginning to read Structured File\n");
}

// The limit applies to the level after lowering: up to 6 in 4.2 and up to 8 in 5.0. So in 4.2 a
// written 7 becomes 6 and passes, while a 7 kept as written stops; in 5.0 a 9 becomes 8 and
// passes, and 10 becomes 9 and stops. The digit may stand in either of the two columns after
// ".HEAD ", but two blanks there are an error.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelChecks,
    testing::Values(LevelCase{"Wp42Lowered7Passes", ".HEAD 1  A\r\n.HEAD 7  deep\r\n", 1, 0, nullptr},
                    LevelCase{"Wp42Lowered8Stops", ".HEAD 1  A\r\n.HEAD 8  deep\r\n", 1, 3, "too many outline levels"},
                    LevelCase{"Wp42Kept6Passes", ".HEAD 0  A\r\n.HEAD 6  deep\r\n", 1, 0, nullptr, true},
                    LevelCase{"Wp42Kept7Stops", ".HEAD 0  A\r\n.HEAD 7  deep\r\n", 1, 3, "too many outline levels", true},
                    LevelCase{"Wp5Lowered9Passes", ".HEAD 1  A\r\n.HEAD 9  deep\r\n", 2, 0, nullptr},
                    LevelCase{"Wp5Lowered10Stops", ".HEAD 1  A\r\n.HEAD 10 deep\r\n", 2, 3, "too many outline levels"},
                    LevelCase{"Wp5Kept9Stops", ".HEAD 0  A\r\n.HEAD 9  deep\r\n", 2, 3, "too many outline levels", true},
                    LevelCase{"DigitThenBlank", ".HEAD 1  A\r\n", 1, 0, nullptr},
                    LevelCase{"BlankThenDigit", ".HEAD  1 A\r\n", 1, 0, nullptr},
                    LevelCase{"LetterStops", ".HEAD 1  A\r\n.HEAD x  BB\r\n", 1, 3, "error reading level number"},
                    LevelCase{"TwoBlanksStop", ".HEAD 1  A\r\n.HEAD    BB\r\n", 1, 3, "error reading level number"}));

TEST(FirstLine, NotAStructuredFile) {
  // An empty input, a blank first line, a lower-case ".head" and plain text are all refused before
  // anything is written.
  for (const char* in : {"", "\r\n.HEAD 1  A\r\n", ".head 1  A\r\n", "Hello\r\n"}) {
    ConversionResult r = ConvertInMemory(in);
    EXPECT_EQ(r.exitCode, 3) << in;
    EXPECT_NE(r.console.find("Input is not a structured file.\n\a\a\a\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.document, "");
  }
}

TEST(Ends, StopLeavesOnlyWhatWasFlushed) {
  // Every delivered line here ends a paragraph, and before each one is
  // written the buffer goes out if 4096 or more bytes are pending. The bad
  // level stops the run: what was pending then is lost.
  const std::string para(200, 'x');
  std::string in = ".HEAD 1  A\r\n";
  std::vector<std::string> lines = {Pn42(0) + wp42::kIndent + "A" + kHr + wp42::kIndentEnd};
  for (int i = 0; i < 30; ++i) {
    in += "\r\n" + para + "\r\n";
    // The empty line and the paragraph are separate deliveries, so the size check comes before
    // each of them.
    lines.push_back(kHr);
    lines.push_back(para + kHr);
  }
  in += ".HEAD q  bad\r\n";
  std::string written, pending;
  for (const std::string& line : lines) {
    // The check precedes the append, so a block that goes out can be longer than 4096 by part of a
    // line.
    if (pending.size() >= 4096) written += std::exchange(pending, {});
    pending += line;
  }
  // The same check once more, for the bad heading. About 1800 bytes are pending by then, so they
  // are lost.
  if (pending.size() >= 4096) written += pending;
  // Without a flush both sides would be empty and the comparison would prove nothing.
  ASSERT_GT(written.size(), 4096u);
  ConversionResult r = ConvertInMemory(in, [](ConversionSettings& s) { s.textSpacing = 1; });
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.document.size(), written.size());
  EXPECT_EQ(Difference(r.document, written), "");
}

}  // namespace
