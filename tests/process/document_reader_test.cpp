// The example outline converted by the program and opened by libwpd's
// wpd2text and wpd2raw, the way another word processor would see it.
#include <gtest/gtest.h>

#include "support/process_runner.h"
#include "support/wpd_reader.h"

namespace {

// Converts one example outline in a temporary folder and checks what libwpd's tools make of the
// result. Each test builds a Converted, whose constructor runs the program, and asserts the exit
// code before Read hands the document to a tool. The wpd2text output is searched for wording, the
// wpd2raw output for layout properties. The 5.0 and 4.2 tests share one set of options and one
// expected opening, so both formats answer for the same text.
const std::string kExample = std::string(ZIRNO_SOURCE_DIR) + "/examples/guide.txt";

struct Converted {
  TempDir dir;
  ProcessResult run;
  std::string document;
  Converted(const std::vector<std::string>& options, const std::string& name) {
    WriteFile(dir / "GUIDE.TXT", ReadFile(kExample));
    std::vector<std::string> args = {"1", "GUIDE.TXT", name};
    args.insert(args.end(), options.begin(), options.end());
    run = RunZirno(args, "", {}, dir.path);
    document = dir / name;
  }
  WpdResult Read(const char* tool) const { return RunWpdTool(tool, document); }
};

// No /xR here: the 5.0 test adds /xR=50 through With, while the 4.2 test passes the list as it
// stands and relies on the program's own choice for GUIDE.WP.
const std::vector<std::string> kLayout = {"/TI=Y", "/CN=Y", "/IH=Y", "/IT=Y", "/ST=2", "/SH=1", "/xP=Y"};

const char* kText =
    "ZIRNO Example Outline\n"
    "A short guide to the converter\n"
    "\n"
    "This outline shows what ZIRNO turns into a WordPerfect document: numbered headings, paragraphs, spacing "
    "and indents.\n"
    "Getting started\n"
    "\n"
    "Run the program with an outline and a document name. It reads the outline line by line and writes the "
    "document as it goes.\n"
    "\n";

TEST(DocumentReader, Wp5OpensWithItsTextFootnoteSpacingCentringAndIndents) {
  Converted c(With(kLayout, "/xR=50"), "GUIDE.WP5");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  WpdResult text = c.Read("wpd2text");
  ASSERT_EQ(text.exitCode, 0) << text.out;
  // Only the opening is compared. Output shorter than kText gives a shorter string and so a
  // mismatch, not an exception.
  EXPECT_EQ(text.out.substr(0, std::string(kText).size()), kText);
  EXPECT_NE(text.out.find("A footnote can stand in a sentence[1] and the sentence goes on after it.\n"),
            std::string::npos);
  EXPECT_NE(text.out.find("[1] Footnotes are written inline.\n"), std::string::npos);
  EXPECT_NE(text.out.find("\nThe last paragraph of the example.\n"), std::string::npos);

  WpdResult raw = c.Read("wpd2raw");
  ASSERT_EQ(raw.exitCode, 0) << raw.out;
  EXPECT_NE(raw.out.find("fo:text-align: center"), std::string::npos);
  EXPECT_NE(raw.out.find("fo:line-height: 200.0000%"), std::string::npos);
  // The text before the first heading is expected at 0, the heading itself at half an inch.
  EXPECT_EQ(MarginOf(raw.out, "Getting started"), "0.5000in");
  EXPECT_EQ(MarginOf(raw.out, "This outline shows"), "0.0000in");
  EXPECT_EQ(MarginOf(raw.out, "This one is back"), "0.5000in");
  EXPECT_EQ(MarginOf(raw.out, "This paragraph is indented"), "1.0000in");
  EXPECT_NE(raw.out.find("openFootnote("), std::string::npos);
}

TEST(DocumentReader, Wp5SingleSpacedHasNoDoubleLines) {
  Converted c({"/TI=Y", "/CN=N", "/IH=N", "/ST=1", "/xR=50"}, "SINGLE.WP5");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  WpdResult raw = c.Read("wpd2raw");
  // The two checks below look for absence, which empty output would also satisfy, so the tool must
  // have succeeded first.
  ASSERT_EQ(raw.exitCode, 0);
  EXPECT_EQ(raw.out.find("fo:line-height: 200.0000%"), std::string::npos);
  EXPECT_EQ(raw.out.find("fo:text-align: center"), std::string::npos);
}

TEST(DocumentReader, Wp42OpensWithItsTextAndParagraphs) {
  Converted c(kLayout, "GUIDE.WP");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  WpdResult text = c.Read("wpd2text");
  ASSERT_EQ(text.exitCode, 0) << text.out;
  EXPECT_EQ(text.out.substr(0, std::string(kText).size()), kText);
  // libwpd's 4.2 reader drops footnotes with their text.
  EXPECT_NE(text.out.find("A footnote can stand in a sentence and the sentence goes on after it.\n"),
            std::string::npos);
  EXPECT_NE(text.out.find("\nThe last paragraph of the example.\n"), std::string::npos);
  WpdResult raw = c.Read("wpd2raw");
  EXPECT_EQ(raw.exitCode, 0);
}

TEST(DocumentReader, EveryLayoutOfTheExampleOpens) {
  for (const auto& layout : std::vector<std::vector<std::string>>{
           {"/TI=N", "/IH=N", "/ST=1"},
           {"/TI=Y", "/CN=N", "/IH=Y", "/IT=N", "/ST=2", "/SH=2", "/PN=A"},
           {"/TI=Y", "/CN=Y", "/IH=N", "/ST=2", "/SH=2", "/xP=Y", "/PN=F"}}) {
    for (const char* version : {"/xR=42", "/xR=50"}) {
      // Both versions go to OUT.WP, so /xR has to settle the format, not the file name. Three
      // layouts by two versions make six runs.
      Converted c(With(layout, version), "OUT.WP");
      ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
      WpdResult text = c.Read("wpd2text");
      EXPECT_EQ(text.exitCode, 0) << version << text.out;
      EXPECT_NE(text.out.find("The last paragraph of the example."), std::string::npos) << version;
    }
  }
}

}  // namespace
