// Every example outline, with its layout file, and every golden outline,
// with its options, converted to HTML by the program as a process: it ends
// as its 5.0 conversion ends, with the same console; the page is whole,
// html-validate finds no error in it, and the words of the page that
// headless Chromium builds are the words wpd2text reads in the 5.0 document.
#include <gtest/gtest.h>

#include <string>

#include "support/golden_cases.h"
#include "support/html_reader.h"
#include "support/html_tools.h"
#include "support/process_runner.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

class HtmlPages : public testing::TestWithParam<OutlineCase> {};

TEST_P(HtmlPages, AreValidAndShowTheWordsOfThe5Document) {
  const OutlineCase& c = GetParam();
  TempDir dir;
  const ProcessResult html = ConvertCase(c, dir, "OUT.HTM", nullptr);
  const ProcessResult wp5 = ConvertCase(c, dir, "OUT.WP5", "/xR=50");
  ASSERT_EQ(html.exitCode, 0) << html.out;
  ASSERT_EQ(wp5.exitCode, 0) << wp5.out;
  EXPECT_EQ(html.out, wp5.out);

  const std::string page = ReadFile(dir / "OUT.HTM");
  EXPECT_EQ(PageProblem(page), "");
  EXPECT_EQ(ValidatorProblems({dir / "OUT.HTM"}), "");
  const std::string dom = ChromiumDom(dir / "OUT.HTM", dir.path);
  ASSERT_NE(dom.find("</html>"), std::string::npos) << "Chromium did not load the page";
  const ShownWords shown = PageWords(dom);
  const ShownWords read = WordsOfWpdText(RunWpdTool("wpd2text", dir / "OUT.WP5").out);
  ASSERT_FALSE(read.text.empty());
  EXPECT_EQ(WordDifference(shown.text, read.text), "");
  EXPECT_EQ(WordDifference(shown.notes, read.notes), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, HtmlPages, testing::ValuesIn(ExampleAndGoldenOutlines()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
