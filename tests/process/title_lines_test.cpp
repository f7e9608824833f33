// The title and the heading lines as the program converts them: each line
// of a centred title stays one centred line whatever footnotes stand in it,
// and no letter of a title or heading is lost to its columns. Both documents
// compared byte for byte, and read back by libwpd.
#include <gtest/gtest.h>

#include "support/byte_notation.h"
#include "support/conversion_harness.h"
#include "support/expected_codes.h"
#include "support/process_runner.h"
#include "support/wpd_reader.h"

namespace {

const std::vector<std::string> kCentredTitle = {"/TI=Y", "/CN=Y", "/IH=N", "/ST=1"};
const std::vector<std::string> kNoTitle = {"/TI=N", "/IH=N", "/ST=1"};

// ".HEAD 1  h" after a title (level 0), or as the first heading.
const std::string kH42 = wp42::Number(0x80) + wp42::kIndent + Bytes("'h' 0A") + wp42::kIndentEnd;
const std::string kH5 = wp5::Number(0x80) + wp5::kIndent + Bytes("'h' 0A") + wp5::kIndentEnd;

std::string Note5(const char* sizeHex, const std::string& text) {
  return Bytes(std::string("D6 00 ") + sizeHex + " 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D") + text +
         Bytes(std::string(sizeHex) + " 00 D6");
}

struct TitleCase {
  const char* name;
  std::string outline;
  std::vector<std::string> options;
  std::string wp42;
  std::string wp5;  // after the prefix
  // What wpd2text shows; it drops 4.2 footnotes and shows a 5.0 one as [n].
  std::string reader42;
  std::string reader5;
  // The first words of the paragraphs libwpd shows centred in 5.0.
  std::vector<std::string> centred5 = {};
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleLines : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleLines, AreWrittenAndReadAsTheOutlineMeansThem) {
  const TitleCase& c = GetParam();
  for (bool wp5 : {false, true}) {
    SCOPED_TRACE(wp5 ? "5.0" : "4.2");
    TempDir dir;
    WriteFile(dir / "IN.TXT", c.outline);
    std::vector<std::string> args = {"1", "IN.TXT", wp5 ? "OUT.WP5" : "OUT.WP"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(wp5 ? "/xR=50" : "/xR=42");
    const ProcessResult run = RunZirno(args, "", {}, dir.path);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string path = dir / (wp5 ? "OUT.WP5" : "OUT.WP");
    EXPECT_EQ(Difference(ReadFile(path), wp5 ? wp5::kPrefix + c.wp5 : c.wp42), "");
    const WpdResult text = RunWpdTool("wpd2text", path);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, wp5 ? c.reader5 : c.reader42);
    if (!wp5) continue;
    const WpdResult raw = RunWpdTool("wpd2raw", path);
    for (const std::string& words : c.centred5)
      EXPECT_NE(ParagraphOf(raw.out, words).find("fo:text-align: center"), std::string::npos) << words;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CentredTitle, TitleLines,
    testing::Values(
        // The line the footnote's close leaves empty is no blank line: the
        // title goes on, and its second line is centred too.
        TitleCase{"FootnoteAtTheEndOfATitleLine",
                  ".HEAD 0   Annual Report@** Draft of 2 May\\\r\nSecond title line\r\n\r\n.HEAD 1  h\r\n",
                  kCentredTitle,
                  wp42::kCenter + Bytes("'Annual Report'") + wp42::kFootnoteStart + Bytes("'Draft of 2 May' E2 0A 83") +
                      wp42::kCenter + Bytes("'Second title line' 0A 83 0A") + kH42,
                  wp5::kCenter + Bytes("'Annual Report'") + Note5("22 00", "Draft of 2 May") + Bytes("0A 83") +
                      wp5::kCenter + Bytes("'Second title line' 0A 83 0A") + kH5,
                  "Annual Report\nSecond title line\n\nh\n",
                  "Annual Report[1]\n\n[1] Draft of 2 May\n\nSecond title line\n\nh\n",
                  {"Annual Report", "Second title line"}},
        // One centred line, the blank after the footnote kept.
        TitleCase{"TextAfterAFootnote", ".HEAD 0   Title@** Note.\\ and more\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Title'") + wp42::kFootnoteStart + Bytes("'Note.' E2 ' and more' 0A 83"),
                  wp5::kCenter + Bytes("'Title'") + Note5("19 00", "Note.") + Bytes("' and more' 0A 83"),
                  "Title and more\n", "Title[1] and more\n\n[1] Note.\n\n", {"Title"}},
        // Centred from before its footnote, with no empty paragraph first.
        TitleCase{"TitleBeginsWithAFootnote", ".HEAD 0   @** Note.\\ Title\r\n", kCentredTitle,
                  wp42::kCenter + wp42::kFootnoteStart + Bytes("'Note.' E2 ' Title' 0A 83"),
                  wp5::kCenter + Note5("19 00", "Note.") + Bytes("' Title' 0A 83"), " Title\n",
                  "[1] Title\n\n[1] Note.\n\n"},
        // Not centred, the title is a paragraph of text that begins with a
        // footnote: no empty paragraph before it, the blank after it a
        // leading blank.
        TitleCase{"UncentredTitleBeginsWithAFootnote", ".HEAD 0   @** Note.\\ Title\r\n", {"/TI=Y", "/CN=N", "/IH=N", "/ST=1"},
                  wp42::kFootnoteStart + Bytes("'Note.' E2 'Title' 0A"), Note5("19 00", "Note.") + Bytes("'Title' 0A"),
                  "Title\n", "[1]Title\n\n[1] Note.\n\n"},
        TitleCase{"LaterTitleLineBeginsWithAFootnote", ".HEAD 0   Title\r\n@** Note.\\ Second\r\n\r\n.HEAD 1  h\r\n",
                  kCentredTitle,
                  wp42::kCenter + Bytes("'Title' 0A 83") + wp42::kCenter + wp42::kFootnoteStart +
                      Bytes("'Note.' E2 ' Second' 0A 83 0A") + kH42,
                  wp5::kCenter + Bytes("'Title' 0A 83") + wp5::kCenter + Note5("19 00", "Note.") +
                      Bytes("' Second' 0A 83 0A") + kH5,
                  "Title\n Second\n\nh\n", "Title\n[1] Second\n\n[1] Note.\n\n\nh\n", {"Title"}},
        // A blank line inside the footnote is the footnote's: the title goes
        // on after it.
        TitleCase{"FootnoteOverABlankLine",
                  ".HEAD 0   Title@** one\r\n\r\ntwo\\ end\r\nNext\r\n\r\n.HEAD 1  h\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Title'") + wp42::kFootnoteStart + Bytes("'one' 0A 0A 'two' E2 ' end' 0A 83") +
                      wp42::kCenter + Bytes("'Next' 0A 83 0A") + kH42,
                  wp5::kCenter + Bytes("'Title'") + Note5("1C 00", Bytes("'one' 0A 0A 'two'")) + Bytes("' end' 0A 83") +
                      wp5::kCenter + Bytes("'Next' 0A 83 0A") + kH5,
                  "Title end\nNext\n\nh\n", "Title[1] end\n\n[1] one\n\ntwo\n\nNext\n\nh\n", {"Title", "Next"}},
        // A forgotten backslash: the footnote is closed at the end, and then
        // the centred line it stood in.
        TitleCase{"FootnoteNeverClosed", ".HEAD 0   Title@** note\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Title'") + wp42::kFootnoteStart + Bytes("'note' 0A E2 0A 83"),
                  wp5::kCenter + Bytes("'Title'") + Note5("19 00", Bytes("'note' 0A")) + Bytes("0A 83"), "Title\n",
                  "Title[1]\n\n[1] note\n\n", {"Title"}}));

INSTANTIATE_TEST_SUITE_P(
    Columns, TitleLines,
    testing::Values(
        TitleCase{"TitleAfterTwoBlanks", ".HEAD 0  Riverside\r\n\r\n.HEAD 1  h\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Riverside' 0A 83 0A") + kH42, wp5::kCenter + Bytes("'Riverside' 0A 83 0A") + kH5,
                  "Riverside\n\nh\n", "Riverside\n\nh\n", {"Riverside"}},
        TitleCase{"TitleAfterOneBlank", ".HEAD 0 Riverside\r\n\r\n.HEAD 1  h\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Riverside' 0A 83 0A") + kH42, wp5::kCenter + Bytes("'Riverside' 0A 83 0A") + kH5,
                  "Riverside\n\nh\n", "Riverside\n\nh\n"},
        // The title is said to be there: a heading line's text is the title.
        TitleCase{"HeadingLineAsTheTitle", ".HEAD 1  Chapter one\r\n\r\n.HEAD 2  Sub\r\n", kCentredTitle,
                  wp42::kCenter + Bytes("'Chapter one' 0A 83 0A") + wp42::Number(0x81) + wp42::kIndent +
                      Bytes("'Sub' 0A") + wp42::kIndentEnd,
                  wp5::kCenter + Bytes("'Chapter one' 0A 83 0A") + wp5::Number(0x81) + wp5::kIndent + Bytes("'Sub' 0A") +
                      wp5::kIndentEnd,
                  "Chapter one\n\nSub\n", "Chapter one\n\nSub\n", {"Chapter one"}},
        TitleCase{"HeadingAfterOneBlank", ".HEAD 1 Intro\r\n\r\ntext\r\n", kNoTitle,
                  wp42::Number(0x80) + wp42::kIndent + Bytes("'Intro' 0A") + wp42::kIndentEnd + Bytes("0A 'text' 0A"),
                  wp5::Number(0x80) + wp5::kIndent + Bytes("'Intro' 0A") + wp5::kIndentEnd + Bytes("0A 'text' 0A"),
                  "Intro\n\ntext\n", "Intro\n\ntext\n"},
        // A last heading line keeps a text of one letter, as the same line
        // does elsewhere; one without text is still left out.
        TitleCase{"ShortLastHeadingKept", ".HEAD 1  A\r\n\r\n.HEAD 1  B\r\n", kNoTitle,
                  wp42::Number(0x80) + wp42::kIndent + Bytes("'A' 0A") + wp42::kIndentEnd + Bytes("0A") +
                      wp42::Number(0x80) + wp42::kIndent + Bytes("'B' 0A") + wp42::kIndentEnd,
                  wp5::Number(0x80) + wp5::kIndent + Bytes("'A' 0A") + wp5::kIndentEnd + Bytes("0A") + wp5::Number(0x80) +
                      wp5::kIndent + Bytes("'B' 0A") + wp5::kIndentEnd,
                  "A\n\nB\n", "A\n\nB\n"},
        TitleCase{"LastHeadingWithoutTextLeftOut", ".HEAD 1  A\r\n.HEAD 2  \r\n", kNoTitle,
                  wp42::Number(0x80) + wp42::kIndent + Bytes("'A' 0A") + wp42::kIndentEnd,
                  wp5::Number(0x80) + wp5::kIndent + Bytes("'A' 0A") + wp5::kIndentEnd, "A\n", "A\n"}));

}  // namespace
