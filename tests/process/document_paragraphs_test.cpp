// The document keeps the outline's paragraphs where footnotes close at a
// line's end or open a paragraph, and where long lines are cut: each outline
// converted by the program, both documents compared byte for byte, and read
// back by libwpd.
#include <gtest/gtest.h>

#include "support/byte_notation.h"
#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "support/wpd_reader.h"

namespace {

const std::string kZeros15 = std::string(15, '\0');
const std::string kZeros19 = std::string(19, '\0');
const std::string kZeros9 = std::string(9, '\0');

// ".HEAD 1  h" and a blank line, levels lowered, fixed numbers.
const std::string kHead42 = Bytes("EF 80") + kZeros15 + Bytes("EF CC 00 00 CC 'h' 0A DE 00 00 DE 0A");
const std::string kHead5 = Bytes("D8 01 18 00 80") + kZeros19 + Bytes("18 00 01 D8 C2") + kZeros9 +
                           Bytes("C2 'h' 0A C6 00 00 00 00 C6 0A");
const std::string kNoteStart42 = Bytes("E2 00 00 00 01 01 01 01 FF 00 00 8D");
// A 5.0 footnote packet of the given size: its codes, then its text.
std::string NoteStart5(const char* sizeHex) {
  return Bytes(std::string("D6 00 ") + sizeHex + " 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D");
}
std::string NoteEnd5(const char* sizeHex) { return Bytes(std::string(sizeHex) + " 00 D6"); }
const std::string kIndent42 = Bytes("CC 00 00 CC");
const std::string kIndent5 = Bytes("C2") + kZeros9 + Bytes("C2");
const std::string kIndentEnd42 = Bytes("DE 00 00 DE");
const std::string kIndentEnd5 = Bytes("C6 00 00 00 00 C6");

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
  return ReadFile(dir / (wp5 ? "out.wp5" : "out.wp"));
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
    const std::string body = wp5 ? doc.substr(std::min<std::size_t>(66, doc.size())) : doc;
    EXPECT_EQ(Difference(body, wp5 ? kHead5 + c.wp5 : kHead42 + c.wp42), "");
    const WpdResult text = RunWpdTool("wpd2text", dir / (wp5 ? "out.wp5" : "out.wp"));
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
                      Bytes("'Intro x'") + kNoteStart42 + Bytes("'note' E2 0D 'and the sentence goes on.' 0A"),
                      Bytes("'Intro x'") + NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") +
                          Bytes("0D 'and the sentence goes on.' 0A"),
                      "Intro x and the sentence goes on.\n", "Intro x[1] and the sentence goes on.\n\n[1] note\n\n"},
        // The main paragraph's end of indent follows the footnote, not the
        // footnote's first paragraph.
        ParagraphCase{"MainTextIndentEndsAfterTheFootnote",
                      "@L1\r\nmain text @** note one\r\n\r\nnote two\\ main again\r\n",
                      kIndent42 + Bytes("'main text '") + kNoteStart42 +
                          Bytes("'note one' 0A 0A 'note two' E2 ' main again' 0A") + kIndentEnd42,
                      kIndent5 + Bytes("'main text '") + NoteStart5("26 00") + Bytes("'note one' 0A 0A 'note two'") +
                          NoteEnd5("26 00") + Bytes("' main again' 0A") + kIndentEnd5,
                      "main text  main again\n", "main text [1] main again\n\n[1] note one\n\nnote two\n\n"},
        // After a footnote that ended with a paragraph, main text goes on in
        // its own paragraph: no start codes.
        ParagraphCase{"MainTextGoesOnInItsParagraph", "@L1\r\ntext @** note\r\n\r\n\\ after\r\n",
                      kIndent42 + Bytes("'text '") + kNoteStart42 + Bytes("'note' 0A 0A E2 ' after' 0A") + kIndentEnd42,
                      kIndent5 + Bytes("'text '") + NoteStart5("1A 00") + Bytes("'note' 0A 0A") + NoteEnd5("1A 00") +
                          Bytes("' after' 0A") + kIndentEnd5,
                      "text  after\n", "text [1] after\n\n[1] note\n\n\n"},
        // A paragraph that begins with a footnote gets its start codes after
        // it; the blank after the footnote is a leading blank and goes.
        ParagraphCase{"ParagraphBeginsWithAFootnote", "@L1\r\n@** note\\ text\r\n",
                      kNoteStart42 + Bytes("'note' E2") + kIndent42 + Bytes("'text' 0A") + kIndentEnd42,
                      NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") + kIndent5 + Bytes("'text' 0A") +
                          kIndentEnd5,
                      "text\n", "[1]\ttext\n\n[1] note\n\n"},
        ParagraphCase{"FootnoteAloneOnTheFirstLineOfAParagraph", "@L1\r\n@** note\\\r\nnext\r\n",
                      kNoteStart42 + Bytes("'note' E2") + kIndent42 + Bytes("0D 'next' 0A") + kIndentEnd42,
                      NoteStart5("18 00") + Bytes("'note'") + NoteEnd5("18 00") + kIndent5 + Bytes("0D 'next' 0A") +
                          kIndentEnd5,
                      " next\n", "[1]\t next\n\n[1] note\n\n"},
        // A footnote's first line goes on in the paragraph that holds it, even
        // after an earlier footnote ended with a paragraph of its own: its
        // blanks are text.
        ParagraphCase{"NextFootnoteBeginsInItsParagraph", "a@** one\r\n\r\n\\ b@**      c\\ d\r\n",
                      Bytes("'a'") + kNoteStart42 + Bytes("'one' 0A 0A E2 ' b'") + kNoteStart42 +
                          Bytes("'     c' E2 ' d' 0A"),
                      Bytes("'a'") + NoteStart5("19 00") + Bytes("'one' 0A 0A") + NoteEnd5("19 00") + Bytes("' b'") +
                          NoteStart5("1A 00") + Bytes("'     c'") + NoteEnd5("1A 00") + Bytes("' d' 0A"),
                      "a b d\n", "a[1] b[2] d\n\n[1] one\n\n[2]      c\n\n"},
        // Five blanks after the footnote at a paragraph's start give a tab.
        ParagraphCase{"BlanksAfterAFootnoteAtAParagraphStart", "@** n\\      tabbed\r\n",
                      kNoteStart42 + Bytes("'n' E2 09 'tabbed' 0A"),
                      NoteStart5("15 00") + Bytes("'n'") + NoteEnd5("15 00") + Bytes("C1 00 00 00 00 00 00 00 C1") +
                          Bytes("'tabbed' 0A"),
                      "\ttabbed\n", "[1]\ttabbed\n\n[1] n\n\n"}));

const std::string kLongWord(300, 'W');

INSTANTIATE_TEST_SUITE_P(
    LongLines, DocumentParagraphs,
    testing::Values(
        // Cut where the word is cut, the indented line keeps its tab.
        ParagraphCase{"IndentedLongWord", "       " + kLongWord + "\r\n",
                      Bytes("09") + kLongWord.substr(0, 247) + Bytes("0D") + kLongWord.substr(247) + Bytes("0A"),
                      Bytes("C1 00 00 00 00 00 00 00 C1") + kLongWord.substr(0, 247) + Bytes("0D") +
                          kLongWord.substr(247) + Bytes("0A"),
                      "\t" + kLongWord.substr(0, 247) + " " + kLongWord.substr(247) + "\n",
                      // 5.0's tab at a paragraph's start is read as its first-line indent.
                      kLongWord.substr(0, 247) + " " + kLongWord.substr(247) + "\n"}));

// A heading of one long word keeps its text right after its indent code.
TEST(DocumentParagraphs, LongHeadingWordStartsAfterTheIndent) {
  for (bool wp5 : {false, true}) {
    SCOPED_TRACE(wp5 ? "5.0" : "4.2");
    TempDir dir;
    ProcessResult run;
    const std::string doc = Convert(".HEAD 1  " + kLongWord + "\r\n", {"/TI=N", "/IH=N", "/ST=1"}, wp5, run, dir);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string text = kLongWord.substr(0, 245) + Bytes("0D") + kLongWord.substr(245) + Bytes("0A");
    const std::string expected = wp5 ? Bytes("D8 01 18 00 80") + kZeros19 + Bytes("18 00 01 D8") + kIndent5 + text +
                                           kIndentEnd5
                                     : Bytes("EF 80") + kZeros15 + Bytes("EF") + kIndent42 + text + kIndentEnd42;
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
  const std::string centre = Bytes("C3 00 00 00 C3");
  EXPECT_EQ(Difference(doc.substr(0, 264), centre + title.substr(0, 244) + Bytes("0A 83") + centre +
                                               title.substr(244) + Bytes("0A 83 0A")),
            "");

  Convert(outline, layout, true, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const WpdResult raw = RunWpdTool("wpd2raw", dir / "out.wp5");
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
  const std::string after = Bytes("'The note.'") + NoteEnd5("1D 00") + Bytes("0A C6 00 00 00 00 C6 C5 01 00 00 C5 0A") +
                            Bytes("D0 02 08 00 00 00 00 02 08 00 02 D0 C1 00 00 00 00 00 00 00 C1") + kIndent5 +
                            Bytes("'Body paragraph.' 0A") + kIndentEnd5;
  ASSERT_GE(doc.size(), after.size());
  EXPECT_EQ(Difference(doc.substr(doc.size() - after.size()), after), "");

  // 4.2 always closed the heading at its own end; it stays so.
  const std::string doc42 = Convert(outline, layout, false, run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string after42 = Bytes("'The note.' E2 0A") + kIndentEnd42 + Bytes("EC 01 00 EC 0A C1 00 04 C1 09") +
                              kIndent42 + Bytes("'Body paragraph.' 0A") + kIndentEnd42;
  ASSERT_GE(doc42.size(), after42.size());
  EXPECT_EQ(Difference(doc42.substr(doc42.size() - after42.size()), after42), "");

  // libwpd sees the body paragraph double-spaced and indented one step.
  WpdResult raw = RunWpdTool("wpd2raw", dir / "out.wp5");
  ASSERT_EQ(raw.exitCode, 0);
  const std::size_t body = raw.out.find("insertText(text: Body paragraph.)");
  ASSERT_NE(body, std::string::npos) << raw.out;
  const std::size_t open = raw.out.rfind("openParagraph(", body);
  EXPECT_NE(raw.out.substr(open, body - open).find("fo:line-height: 200.0000%"), std::string::npos);
  EXPECT_NE(raw.out.substr(open, body - open).find("fo:margin-left: 0.5000in"), std::string::npos);
}

// libwpd reads the sentence around the 5.0 footnote as one paragraph (it
// does not read 4.2 footnotes at all).
TEST(DocumentParagraphs, SentenceAroundAFootnoteIsOneParagraphForTheReader) {
  TempDir dir;
  ProcessResult run;
  Convert(".HEAD 1  h\r\n\r\nIntro x@** note\\\r\nand the sentence goes on.\r\n", {"/TI=N", "/IH=N", "/ST=1"}, true,
          run, dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  WpdResult text = RunWpdTool("wpd2text", dir / "out.wp5");
  EXPECT_NE(text.out.find("Intro x[1] and the sentence goes on.\n"), std::string::npos) << text.out;
}

}  // namespace
