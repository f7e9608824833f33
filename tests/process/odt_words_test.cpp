// Every example outline, with its layout file, and every golden outline,
// with its options, converted to OpenDocument by the program as a process:
// it ends as its 5.0 conversion ends, with the same console, and the words
// LibreOffice renders are the words wpd2text reads in the 5.0 document.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/golden_cases.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

struct WordsCase {
  std::string name;
  std::string outline;
  std::string layout;  // a configuration file, for an example
  std::vector<std::string> options;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

std::vector<WordsCase> Cases() {
  std::vector<WordsCase> cases;
  const std::filesystem::path examples = std::string(ZIRNO_SOURCE_DIR) + "/examples";
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    cases.push_back({"example_" + name, ReadFile(entry.path()), ReadFile(examples / (name + ".cnf")),
                     {"/xF=LAYOUT.CNF"}});
  }
  // A golden case of an example's outline has that example's layout.
  for (const GoldenOutline& golden : GoldenOutlines()) {
    if (!golden.isExample) cases.push_back({"golden_" + golden.name, GoldenOutlineText(golden), "", golden.options});
  }
  return cases;
}

ProcessResult Convert(const WordsCase& c, const TempDir& dir, const std::string& output, const char* version) {
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), c.options.begin(), c.options.end());
  if (version) args.push_back(version);
  return RunZirno(args, "", {}, dir.path);
}

class OdtWords : public testing::TestWithParam<WordsCase> {};

TEST_P(OdtWords, AreTheWordsOfThe5Document) {
  const WordsCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "IN.TXT", c.outline);
  if (!c.layout.empty()) WriteFile(dir / "layout.cnf", c.layout);
  const ProcessResult odt = Convert(c, dir, "OUT.ODT", nullptr);
  const ProcessResult wp5 = Convert(c, dir, "OUT.WP5", "/xR=50");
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

INSTANTIATE_TEST_SUITE_P(Outlines, OdtWords, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

}  // namespace
