// Every example outline, with its layout file, and every golden outline,
// with its options, converted to HTML by the program as a process: it ends
// as its 5.0 conversion ends, with the same console; the page is whole,
// html-validate finds no error in it, and the words of the page that
// headless Chromium builds are the words wpd2text reads in the 5.0 document.
// html-validate reads the suite's pages in one run, and Chromium loads them
// all at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/golden_cases.h"
#include "support/html_reader.h"
#include "support/html_tools.h"
#include "support/process_runner.h"
#include "support/shared_render.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

class HtmlPages : public SharedRender<HtmlPages, testing::TestWithParam<OutlineCase>> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    cases_ = new std::map<std::string, ConvertedCase>(ConvertEveryCase("OUT.HTM", dir_->path, "htm"));
    std::vector<std::string> pages;
    for (const auto& [name, c] : *cases_)
      if (!c.shared.empty()) pages.push_back(c.shared);
    problems_ = new std::map<std::string, std::string>;
    doms_ = new std::map<std::string, std::string>;
    if (!ToolsThere({HtmlValidateProgram(), "node", "chromium"})) return;
    *problems_ = ValidatorProblemsOfEach(pages);
    *doms_ = ChromiumDoms(pages, dir_->path);
  }
  static void TearDownTestSuite() {
    delete doms_;
    delete problems_;
    delete cases_;
    delete dir_;
  }

  static TempDir* dir_;
  static std::map<std::string, ConvertedCase>* cases_;
  static std::map<std::string, std::string>* problems_;  // by page
  static std::map<std::string, std::string>* doms_;      // by page
};

TempDir* HtmlPages::dir_ = nullptr;
std::map<std::string, ConvertedCase>* HtmlPages::cases_ = nullptr;
std::map<std::string, std::string>* HtmlPages::problems_ = nullptr;
std::map<std::string, std::string>* HtmlPages::doms_ = nullptr;

TEST_P(HtmlPages, AreValidAndShowTheWordsOfThe5Document) {
  const ConvertedCase& c = cases_->at(GetParam().name);
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  ASSERT_EQ(c.wp5.exitCode, 0) << c.wp5.out;
  EXPECT_EQ(c.run.out, c.wp5.out);

  ASSERT_FALSE(c.shared.empty()) << "the run wrote no page";
  EXPECT_EQ(PageProblem(ReadFile(c.shared)), "");
  EXPECT_EQ(problems_->at(c.shared), "");
  const std::string& dom = doms_->at(c.shared);
  ASSERT_NE(dom.find("</html>"), std::string::npos) << "Chromium did not load the page";
  const ShownWords shown = PageWords(dom);
  const ShownWords read = WordsOfWpdText(RunWpdTool("wpd2text", *c.dir / "OUT.WP5").out);
  ASSERT_FALSE(read.text.empty());
  EXPECT_EQ(WordDifference(shown.text, read.text), "");
  EXPECT_EQ(WordDifference(shown.notes, read.notes), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, HtmlPages, testing::ValuesIn(ExampleAndGoldenOutlines()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
