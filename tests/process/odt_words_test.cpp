// Every example outline, with its layout file, and every golden outline,
// with its options, converted to OpenDocument by the program as a process:
// it ends as its 5.0 conversion ends, with the same console, and the words
// LibreOffice renders are the words wpd2text reads in the 5.0 document.
#include <gtest/gtest.h>

#include <string>

#include "support/golden_cases.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

class OdtWords : public testing::TestWithParam<OutlineCase> {};

TEST_P(OdtWords, AreTheWordsOfThe5Document) {
  const OutlineCase& c = GetParam();
  TempDir dir;
  const ProcessResult odt = ConvertCase(c, dir, "OUT.ODT", nullptr);
  const ProcessResult wp5 = ConvertCase(c, dir, "OUT.WP5", "/xR=50");
  ASSERT_EQ(odt.exitCode, 0) << odt.out;
  ASSERT_EQ(wp5.exitCode, 0) << wp5.out;
  EXPECT_EQ(odt.out, wp5.out);

  const std::string pdf = OfficeConvert(dir / "OUT.ODT", dir.path, "pdf", "pdf");
  ASSERT_FALSE(pdf.empty()) << "LibreOffice did not open the document";
  const ShownWords rendered = WordsOfPdf(PdfWords(pdf));
  const ShownWords read = WordsOfWpdText(RunWpdTool("wpd2text", dir / "OUT.WP5").out);
  ASSERT_FALSE(read.text.empty());
  EXPECT_EQ(WordDifference(rendered.text, read.text), "");
  EXPECT_EQ(WordDifference(rendered.notes, read.notes), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, OdtWords, testing::ValuesIn(ExampleAndGoldenOutlines()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
