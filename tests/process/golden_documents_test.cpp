// Every golden outline converted by the program as a process, each document
// and page compared byte for byte with the golden file beside the outline,
// and each golden Word document's parts with theirs.
// The golden files were checked once by hand against the formats' code
// tables and with libwpd, the pages against their outlines and in Chromium;
// this test only reads them (tests/golden/rewrite.sh writes them, on purpose).
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/golden_cases.h"
#include "support/process_runner.h"
#include "writer/make_writer.h"

namespace {

const std::string kGolden = std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/";

struct GoldenCase {
  GoldenOutline outline;
  const char* extension;  // of the golden file
  const char* option;     // that chooses its format, after the outline's own
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.outline.name << "." << c.extension; }

std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  for (const GoldenOutline& outline : GoldenOutlines()) {
    cases.push_back({outline, "wp", "/xR=42"});
    cases.push_back({outline, "wp5", "/xR=50"});
  }
  for (const GoldenOutline& outline : GoldenOutlines("pages.txt")) cases.push_back({outline, "htm", nullptr});
  return cases;
}

class GoldenDocument : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDocument, IsWrittenByteForByte) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "IN.TXT", GoldenOutlineText(c.outline));
  // A page is chosen by its name; a document of either version is named alike.
  const std::string output = c.option ? "OUT.DOC" : "OUT.HTM";
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), c.outline.options.begin(), c.outline.options.end());
  if (c.option) args.push_back(c.option);
  ProcessResult run = RunZirno(args, "", {}, dir.path);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string expected = ReadFile(kGolden + c.outline.name + "." + c.extension);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Difference(ReadFile(dir / output), expected), "");
}

// A Word document's parts as unzip gives their text: the compressed bytes
// depend on zlib's version as well as on the program.
class GoldenDocx : public testing::TestWithParam<GoldenOutline> {};

TEST_P(GoldenDocx, HasItsPartsByteForByte) {
  if (!CanWrite(DocumentFormat::Docx)) GTEST_SKIP() << "this build writes no Word documents";
  const GoldenOutline& g = GetParam();
  TempDir dir;
  const ProcessResult run =
      ConvertCaseThroughUnixFace({g.name, GoldenOutlineText(g), "", g.options}, dir, "out.docx");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const ProcessResult parts = RunTool({"unzip", "-p", dir / "out.docx", "word/document.xml", "word/footnotes.xml",
                                       "word/numbering.xml", "docProps/core.xml"});
  const std::string expected = ReadFile(kGolden + g.name + ".docx.xml");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(parts.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenDocx, testing::ValuesIn(GoldenOutlines("docx.txt")),
                         [](const testing::TestParamInfo<GoldenOutline>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Golden, GoldenDocument, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           const std::string ext = info.param.extension;
                           return info.param.outline.name + "_" + (ext == "wp" ? "wp42" : ext);
                         });

}  // namespace
