// The document keeps the outline's paragraphs where footnotes close at a
// line's end or open a paragraph, and where long lines are cut: each outline
// converted by the program, both documents compared byte for byte, and read
// back by libwpd.
#include <gtest/gtest.h>

#include "support/byte_notation.h"
#include "support/conversion_harness.h"
#include "support/expected_codes.h"
#include "support/process_runner.h"
#include "support/wpd_reader.h"

namespace {

// ".HEAD 1  h" and a blank line, levels lowered, fixed numbers.
const std::string kHead42 = wp42::Number(0x80) + wp42::kIndent + Bytes("'h' 0A") + wp42::kIndentEnd + Bytes("0A");
const std::string kHead5 = wp5::Number(0x80) + wp5::kIndent + Bytes("'h' 0A") + wp5::kIndentEnd + Bytes("0A");
// A 5.0 footnote packet of the given size: its codes, then its text.
std::string NoteStart5(const char* sizeHex) {
  return Bytes(std::string("D6 00 ") + sizeHex + " 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D");
}
std::string NoteEnd5(const char* sizeHex) { return Bytes(std::string(sizeHex) + " 00 D6"); }

struct ParagraphCase {
  const char* name;
  std::string body;  // what follows ".HEAD 1  h" and a blank line
  std::string wp42;  // the document after the heading
  std::string wp5;   // the document after the prefix and the heading
  // What libwpd's wpd2text shows after the heading: the paragraphs as a
  // reader sees them (it drops 4.2 footnotes, and shows a 5.0 note as [n]).
  std::string reader42;
  std::string reader5;
};

void PrintTo(const ParagraphCase& c, std::ostream* os) { *os << c.name; }

std::string Convert(const std::string& outline, const std::vector<std::string>& options, bool wp5,
                    ProcessResult& run, TempDir& dir) {
  WriteFile(dir / "IN.TXT", outline);
  std::vector<std::string> args = {"1", "IN.TXT", wp5 ? "OUT.WP5" : "OUT.WP"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(wp5 ? "/xR=50" : "/xR=42");
  run = RunZirno(args, "", {}, dir.path);
  return ReadFile(dir / (wp5 ? "OUT.WP5" : "OUT.WP"));
}

class DocumentParagraphs : public testing::TestWithParam<ParagraphCase> {};

TEST_P(DocumentParagraphs, AreKeptInBothVersions) {
  const ParagraphCase& c = GetParam();
  const std::string outline = ".HEAD 1  h\r\n\r\n" + c.body;
  for (bool wp5 : {false, true}) {
    SCOPED_TRACE(wp5 ? "5.0" : "4.2");
    TempDir dir;
    ProcessResult run;
    const std::string doc = Convert(outline, {"/TI=N", "/IH=N", "/ST=1"}, wp5, run, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Difference(doc, wp5 ? wp5::kPrefix + kHead5 + c.wp5 : kHead42 + c.wp42), "");
    const WpdResult text = RunWpdTool("wpd2text", dir / (wp5 ? "OUT.WP5" : "OUT.WP"));
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "h\n\n" + (wp5 ? c.reader5 : c.reader42));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Footnotes, DocumentParagraphs,
    testing::Values(
        // The backslash that closes the footnote ends the line; the sentence
        // goes on in the next one, in the same paragraph.
        ParagraphCase{"FootnoteClosingAtTheLineEnd", "Intro x@** note\\\r\nand the sentence goes on.\r\n",
                      Bytes("'Intro x'") + wp42::kFootnoteStart + Bytes("'note' E2 0D 'and the sentence goes on.' 0A"),
                      Bytes("'Intro x'") + NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") +
                          Bytes("0D 'and the sentence goes on.' 0A"),
                      "Intro x and the sentence goes on.\n", "Intro x[1] and the sentence goes on.\n\n[1] note\n\n"},
        // The main paragraph's end of indent follows the footnote, not the
        // footnote's first paragraph.
        ParagraphCase{"MainTextIndentEndsAfterTheFootnote",
                      "@L1\r\nmain text @** note one\r\n\r\nnote two\\ main again\r\n",
                      wp42::kIndent + Bytes("'main text '") + wp42::kFootnoteStart +
                          Bytes("'note one' 0A 0A 'note two' E2 ' main again' 0A") + wp42::kIndentEnd,
                      wp5::kIndent + Bytes("'main text '") + NoteStart5("26 00") + Bytes("'note one' 0A 0A 'note two'") +
                          NoteEnd5("26 00") + Bytes("' main again' 0A") + wp5::kIndentEnd,
                      "main text  main again\n", "main text [1] main again\n\n[1] note one\n\nnote two\n\n"},
        // After a footnote that ended with a paragraph, main text goes on in
        // its own paragraph: no start codes.
        ParagraphCase{"MainTextGoesOnInItsParagraph", "@L1\r\ntext @** note\r\n\r\n\\ after\r\n",
                      wp42::kIndent + Bytes("'text '") + wp42::kFootnoteStart + Bytes("'note' 0A 0A E2 ' after' 0A") + wp42::kIndentEnd,
                      wp5::kIndent + Bytes("'text '") + NoteStart5("1A 00") + Bytes("'note' 0A 0A") + NoteEnd5("1A 00") +
                          Bytes("' after' 0A") + wp5::kIndentEnd,
                      "text  after\n", "text [1] after\n\n[1] note\n\n\n"},
        // A paragraph that begins with a footnote gets its start codes after
        // it; the blank after the footnote is a leading blank and goes.
        ParagraphCase{"ParagraphBeginsWithAFootnote", "@L1\r\n@** note\\ text\r\n",
                      wp42::kFootnoteStart + Bytes("'note' E2") + wp42::kIndent + Bytes("'text' 0A") + wp42::kIndentEnd,
                      NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") + wp5::kIndent + Bytes("'text' 0A") +
                          wp5::kIndentEnd,
                      "text\n", "[1]\ttext\n\n[1] note\n\n"},
        ParagraphCase{"FootnoteAloneOnTheFirstLineOfAParagraph", "@L1\r\n@** note\\\r\nnext\r\n",
                      wp42::kFootnoteStart + Bytes("'note' E2") + wp42::kIndent + Bytes("0D 'next' 0A") + wp42::kIndentEnd,
                      NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") + wp5::kIndent + Bytes("0D 'next' 0A") +
                          wp5::kIndentEnd,
                      " next\n", "[1]\t next\n\n[1] note\n\n"},
        // A footnote's first line goes on in the paragraph that holds it, even
        // after an earlier footnote ended with a paragraph of its own: its
        // blanks are text.
        ParagraphCase{"NextFootnoteBeginsInItsParagraph", "a@** one\r\n\r\n\\ b@**      c\\ d\r\n",
                      Bytes("'a'") + wp42::kFootnoteStart + Bytes("'one' 0A 0A E2 ' b'") + wp42::kFootnoteStart +
                          Bytes("'     c' E2 ' d' 0A"),
                      Bytes("'a'") + NoteStart5("19 00") + Bytes("'one' 0A 0A") + NoteEnd5("19 00") + Bytes("' b'") +
                          NoteStart5("1A 00") + Bytes("'     c'") + NoteEnd5("1A 00") + Bytes("' d' 0A"),
                      "a b d\n", "a[1] b[2] d\n\n[1] one\n\n[2]      c\n\n"},
        // A command inside a footnote indents the footnote's paragraphs only:
        // main text keeps the two indents of its own @L2.
        ParagraphCase{"CommandInAFootnoteLeavesMainText",
                      "@L2\r\nFirst para x@** note\r\n@L1\r\nnote text\\ end.\r\n\r\nSecond para.\r\n",
                      wp42::kIndent + wp42::kIndent + Bytes("'First para x'") + wp42::kFootnoteStart + Bytes("'note' 0A") +
                          wp42::kIndent + Bytes("'note text' E2 ' end.' 0A") + wp42::kIndentEnd + Bytes("0A") +
                          wp42::kIndent + wp42::kIndent + Bytes("'Second para.' 0A") + wp42::kIndentEnd,
                      wp5::kIndent + wp5::kIndent + Bytes("'First para x'") + NoteStart5("2D 00") + Bytes("'note' 0A") +
                          wp5::kIndent + Bytes("'note text'") + NoteEnd5("2D 00") + Bytes("' end.' 0A") +
                          wp5::kIndentEnd + Bytes("0A") + wp5::kIndent + wp5::kIndent + Bytes("'Second para.' 0A") +
                          wp5::kIndentEnd,
                      "First para x end.\n\nSecond para.\n",
                      "First para x[1] end.\n\n[1] note\nnote text\n\n\nSecond para.\n"},
        // Five blanks after the footnote at a paragraph's start give a tab.
        ParagraphCase{"BlanksAfterAFootnoteAtAParagraphStart", "@** n\\      tabbed\r\n",
                      wp42::kFootnoteStart + Bytes("'n' E2 09 'tabbed' 0A"),
                      NoteStart5("15 00") + Bytes("'n'") + NoteEnd5("15 00") + wp5::kTab + Bytes("'tabbed' 0A"),
                      "\ttabbed\n", "[1]\ttabbed\n\n[1] n\n\n"}));

const std::string kLongWord(300, 'W');

INSTANTIATE_TEST_SUITE_P(
    LongLines, DocumentParagraphs,
    testing::Values(
        // A word longer than a line part stays whole: no return where it is
        // cut, and the indented line keeps its tab.
        ParagraphCase{"IndentedLongWord", "       " + kLongWord + "\r\n", Bytes("09") + kLongWord + Bytes("0A"),
                      wp5::kTab + kLongWord + Bytes("0A"), "\t" + kLongWord + "\n",
                      // 5.0's tab at a paragraph's start is read as its first-line indent.
                      kLongWord + "\n"},
        ParagraphCase{"LongWordAlone", kLongWord + "\r\n", kLongWord + Bytes("0A"), kLongWord + Bytes("0A"),
                      kLongWord + "\n", kLongWord + "\n"},
        // The cut at the last blank stays a soft return; the long word after
        // it, cut twice more, stays whole.
        ParagraphCase{"LongWordAfterWords", "Some words " + kLongWord + "\r\n",
                      Bytes("'Some words' 0D") + kLongWord + Bytes("0A"), Bytes("'Some words' 0D") + kLongWord + Bytes("0A"),
                      "Some words " + kLongWord + "\n", "Some words " + kLongWord + "\n"}));

// libwpd places main text's paragraphs by main text's commands alone: the
// @L1 inside the footnote leaves "Second para." two indents in.
TEST(DocumentParagraphs, ReaderIndentsMainTextByItsOwnCommands) {
  TempDir dir;
  ProcessResult run;
  Convert(".HEAD 1  h\r\n\r\n@L2\r\nFirst para x@** note\r\n@L1\r\nnote text\\ end.\r\n\r\nSecond para.\r\n",
          {"/TI=N", "/IH=N", "/ST=1"}, true, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const WpdResult raw = RunWpdTool("wpd2raw", dir / "OUT.WP5");
  EXPECT_EQ(MarginOf(raw.out, "First para x"), "1.0000in");
  EXPECT_EQ(MarginOf(raw.out, "Second para.)"), "1.0000in");
}

// A heading of one long word keeps its text right after its indent code.
TEST(DocumentParagraphs, LongHeadingWordStartsAfterTheIndent) {
  for (bool wp5 : {false, true}) {
    SCOPED_TRACE(wp5 ? "5.0" : "4.2");
    TempDir dir;
    ProcessResult run;
    const std::string doc = Convert(".HEAD 1  " + kLongWord + "\r\n", {"/TI=N", "/IH=N", "/ST=1"}, wp5, run, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string text = kLongWord + Bytes("0A");
    const std::string expected = wp5 ? wp5::Number(0x80) + wp5::kIndent + text + wp5::kIndentEnd
                                     : wp42::Number(0x80) + wp42::kIndent + text + wp42::kIndentEnd;
    EXPECT_EQ(Difference(wp5 ? doc.substr(66) : doc, expected), "");
  }
}

// A title longer than a line, without a blank, stays a centred title: two
// centred lines in 4.2, and two paragraphs that libwpd centres in 5.0.
TEST(DocumentParagraphs, LongTitleStaysCentred) {
  const std::string title(245, 'T');
  const std::string outline = ".HEAD 0   " + title + "\r\n\r\n.HEAD 1  h\r\n";
  const std::vector<std::string> layout = {"/TI=Y", "/CN=Y", "/IH=N", "/ST=1"};
  TempDir dir;
  ProcessResult run;
  const std::string doc = Convert(outline, layout, false, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Difference(doc.substr(0, 260), wp42::kCenter + title.substr(0, 244) + Bytes("0A 83") + wp42::kCenter +
                                               title.substr(244) + Bytes("0A 83 0A")),
            "");

  Convert(outline, layout, true, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const WpdResult raw = RunWpdTool("wpd2raw", dir / "OUT.WP5");
  EXPECT_NE(ParagraphOf(raw.out, title.substr(0, 244) + ")").find("fo:text-align: center"), std::string::npos);
  EXPECT_NE(ParagraphOf(raw.out, "T)").find("fo:text-align: center"), std::string::npos);
}

// A heading whose footnote closes its line: the heading, its end of indent
// and its protection close at its own paragraph's end, and the body
// paragraph after it gets its spacing and indents.
TEST(DocumentParagraphs, HeadingWithAFootnoteAtItsEndClosesItself) {
  const std::string outline =
      ".HEAD 1  Intro\r\n\r\n.HEAD 2  Heading with note@** The note.\\\r\n\r\nBody paragraph.\r\n";
  const std::vector<std::string> layout = {"/TI=N", "/IH=Y", "/IT=Y", "/ST=2", "/SH=1", "/xP=Y"};
  TempDir dir;
  ProcessResult run;
  const std::string doc = Convert(outline, layout, true, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string after = Bytes("'The note.'") + NoteEnd5("1D 00") + Bytes("0A") + wp5::kIndentEnd + wp5::kProtectOff +
                            Bytes("0A") + wp5::kSpacing2 + wp5::kTab + wp5::kIndent +
                            Bytes("'Body paragraph.' 0A") + wp5::kIndentEnd;
  ASSERT_GE(doc.size(), after.size());
  EXPECT_EQ(Difference(doc.substr(doc.size() - after.size()), after), "");

  // 4.2 always closed the heading at its own end; it stays so.
  const std::string doc42 = Convert(outline, layout, false, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string after42 = Bytes("'The note.' E2 0A") + wp42::kIndentEnd + wp42::kProtectOff + Bytes("0A") +
                              wp42::kSpacing2 + wp42::kTab +
                              wp42::kIndent + Bytes("'Body paragraph.' 0A") + wp42::kIndentEnd;
  ASSERT_GE(doc42.size(), after42.size());
  EXPECT_EQ(Difference(doc42.substr(doc42.size() - after42.size()), after42), "");

  // libwpd sees the body paragraph double-spaced and indented one step.
  WpdResult raw = RunWpdTool("wpd2raw", dir / "OUT.WP5");
  ASSERT_EQ(raw.exitCode, 0);
  EXPECT_NE(ParagraphOf(raw.out, "Body paragraph.)").find("fo:line-height: 200.0000%"), std::string::npos) << raw.out;
  EXPECT_EQ(MarginOf(raw.out, "Body paragraph.)"), "0.5000in");
}

// libwpd reads the sentence around the 5.0 footnote as one paragraph (it
// does not read 4.2 footnotes at all).
TEST(DocumentParagraphs, SentenceAroundAFootnoteIsOneParagraphForTheReader) {
  TempDir dir;
  ProcessResult run;
  Convert(".HEAD 1  h\r\n\r\nIntro x@** note\\\r\nand the sentence goes on.\r\n", {"/TI=N", "/IH=N", "/ST=1"}, true,
          run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  WpdResult text = RunWpdTool("wpd2text", dir / "OUT.WP5");
  EXPECT_NE(text.out.find("Intro x[1] and the sentence goes on.\n"), std::string::npos) << text.out;
}

}  // namespace
