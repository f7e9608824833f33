// The example outline that uses every mark, converted by the program and read
// back by libwpd: attributes over exactly the marked words, the signs, the
// footnote and the characters.
#include <gtest/gtest.h>

#include "support/process_runner.h"
#include "support/wpd_reader.h"
#include "support/expected_codes.h"

namespace {

// One conversion of the example for each object, done in the constructor. ASSERT macros cannot be
// used there, so the result is kept in run and each test checks its exit code before it reads the
// document at path.
struct MarksDocument {
  TempDir dir;
  ProcessResult run;
  std::string path;
  explicit MarksDocument(const char* version) {
    WriteFile(dir / "MARKS.TXT", ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/examples/marks.txt"));
    // The version option alone differs between the tests: /xR=50 or /xR=42 selects the format
    // written.
    run = RunZirno({"1", "MARKS.TXT", "MARKS.WP", "/TI=N", "/IH=N", "/ST=1", version}, "", {}, dir.path);
    path = dir / "MARKS.WP";
  }
};

TEST(MarksReader, Wp5AttributesCoverExactlyTheMarkedWords) {
  MarksDocument d("/xR=50");
  ASSERT_EQ(d.run.exitCode, 0) << d.run.out;
  WpdResult raw = RunWpdTool("wpd2raw", d.path);
  ASSERT_EQ(raw.exitCode, 0);
  EXPECT_NE(SpanOf(raw.out, "underlined words").find("style:text-underline-type: single"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, "underlined by code").find("style:text-underline-type: single"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, "bold words").find("fo:font-weight: bold"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, " and H").find("openSpan("), std::string::npos);
  EXPECT_NE(raw.out.find("insertText(text:  and E=mc)"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, "underlining").find("style:text-underline-type: single"), std::string::npos);
  // The words right after the underlined one must carry neither attribute, which shows that the
  // marks are closed in the middle of a line.
  EXPECT_EQ(SpanOf(raw.out, " in it. Also ").find("underline"), std::string::npos);
  EXPECT_EQ(SpanOf(raw.out, " in it. Also ").find("bold"), std::string::npos);

  // Superscript after "mc", subscript after "H", each over the one digit.
  size_t mc = raw.out.find("insertText(text:  and E=mc)");
  // Each search starts at the text before the digit, so the order is checked too: "mc",
  // superscript, "H", subscript. If either text is missing, its position is npos and the search
  // from there finds nothing, so the test fails.
  size_t sup = raw.out.find("style:text-position: super", mc);
  size_t h = raw.out.find("insertText(text:  and H)");
  ASSERT_NE(sup, std::string::npos);
  EXPECT_LT(sup, h);
  EXPECT_NE(raw.out.find("style:text-position: sub", h), std::string::npos);

  // Plain text has no attributes, so the raised and lowered digits stand in line, as in "E=mc2".
  WpdResult text = RunWpdTool("wpd2text", d.path);
  EXPECT_NE(text.out.find("E=mc2 and H2O."), std::string::npos);
  EXPECT_NE(text.out.find("Signs: \u00a7 12 and \u00a7 13, \u00b6 4 and \u00b6 5; a hard\u00a0space."), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("A well-known rule -- with a dash, co\u00adoperate, re\u00adenter, and x-y."),
            std::string::npos)
      << text.out;
  // The sign between alpha and Gamma is expected as sharp s, U+00DF, not as Greek beta.
  EXPECT_NE(text.out.find("Characters: caf\u00e9, M\u00fcnchen, se\u00f1or, \u03b1 + \u00df = \u0393 \u00b1 2\u00b0."),
            std::string::npos)
      << text.out;
  // wpd2text leaves the number in the text and prints the note elsewhere under the same number, so
  // the two are looked for separately.
  EXPECT_NE(text.out.find("A footnote here[1] and the text goes on."), std::string::npos);
  EXPECT_NE(text.out.find("[1] The note has underlining too."), std::string::npos);
  EXPECT_NE(text.out.find("Back at the margin, double-spaced by command."), std::string::npos);
}

TEST(MarksReader, Wp42ShowsUnderlineBoldAndSignsAndKeepsTheFootnote) {
  MarksDocument d("/xR=42");
  ASSERT_EQ(d.run.exitCode, 0) << d.run.out;
  WpdResult raw = RunWpdTool("wpd2raw", d.path);
  ASSERT_EQ(raw.exitCode, 0);
  EXPECT_NE(SpanOf(raw.out, "underlined words").find("style:text-underline-type: single"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, "bold words").find("fo:font-weight: bold"), std::string::npos);
  EXPECT_NE(SpanOf(raw.out, "underlined by code").find("style:text-underline-type: single"), std::string::npos);
  WpdResult text = RunWpdTool("wpd2text", d.path);
  // The 4.2 check ends at the semicolon, so the hard space after it is not compared.
  EXPECT_NE(text.out.find("Signs: \u00a7 12 and \u00a7 13, \u00b6 4 and \u00b6 5;"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("M\u00fcnchen, se\u00f1or"), std::string::npos) << text.out;

  // libwpd drops 4.2 footnotes with their text: the bytes show it whole.
  const std::string doc = ReadFile(d.path);
  // 94 and 95 enclose the underlined word and E2 closes the note. One unbroken string from "here"
  // to "and the text" shows that nothing else stands around the note. Each \x escape is followed
  // by a character that is no hex digit, since it would otherwise take that in as well.
  const std::string note = "here" + wp42::kFootnoteStart + "The note has \x94underlining\x95 too.\xE2 and the text";
  EXPECT_NE(doc.find(note), std::string::npos);
}

}  // namespace
