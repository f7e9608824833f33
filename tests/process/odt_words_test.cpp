// Every example outline, with its layout file, and every golden outline,
// with its options, converted to OpenDocument by the program as a process:
// it ends as its 5.0 conversion ends, with the same console, and the words
// LibreOffice renders are the words wpd2text reads in the 5.0 document.
// LibreOffice renders the suite's documents at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/golden_cases.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shared_render.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

class OdtWords : public SharedRender<OdtWords, testing::TestWithParam<OutlineCase>> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    cases_ = new std::map<std::string, ConvertedCase>(ConvertEveryCase("OUT.ODT", dir_->path, "odt"));
    pdfs_ = new std::map<std::string, std::string>;
    if (!ToolsThere({"soffice", "pdftotext"})) return;
    std::vector<std::string> documents;
    for (const auto& [name, c] : *cases_)
      if (!c.shared.empty()) documents.push_back(c.shared);
    *pdfs_ = OfficeConvertAll(documents, dir_->path, "pdf", "pdf");
  }
  static void TearDownTestSuite() {
    delete pdfs_;
    delete cases_;
    delete dir_;
  }

  static TempDir* dir_;
  static std::map<std::string, ConvertedCase>* cases_;
  static std::map<std::string, std::string>* pdfs_;  // by document
};

TempDir* OdtWords::dir_ = nullptr;
std::map<std::string, ConvertedCase>* OdtWords::cases_ = nullptr;
std::map<std::string, std::string>* OdtWords::pdfs_ = nullptr;

TEST_P(OdtWords, AreTheWordsOfThe5Document) {
  const ConvertedCase& c = cases_->at(GetParam().name);
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  ASSERT_EQ(c.wp5.exitCode, 0) << c.wp5.out;
  EXPECT_EQ(c.run.out, c.wp5.out);

  const std::string pdf = c.shared.empty() ? "" : pdfs_->at(c.shared);
  ASSERT_FALSE(pdf.empty()) << "LibreOffice did not open the document";
  const ShownWords rendered = WordsOfPdf(PdfWords(pdf));
  const ShownWords read = WordsOfWpdText(RunWpdTool("wpd2text", *c.dir / "OUT.WP5").out);
  ASSERT_FALSE(read.text.empty());
  EXPECT_EQ(WordDifference(rendered.text, read.text), "");
  EXPECT_EQ(WordDifference(rendered.notes, read.notes), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, OdtWords, testing::ValuesIn(ExampleAndGoldenOutlines()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
