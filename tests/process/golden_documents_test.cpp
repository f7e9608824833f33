// Every golden outline converted by the program as a process, each document
// compared byte for byte with the golden file beside the outline. The
// golden files were checked once by hand against the formats' code tables
// and with libwpd; this test only reads them (tests/golden/rewrite.sh writes
// them, on purpose).
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/golden_cases.h"
#include "support/process_runner.h"

namespace {

const std::string kGolden = std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/";

struct GoldenCase {
  GoldenOutline outline;
  bool wp5;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.outline.name << (c.wp5 ? ".wp5" : ".wp"); }

std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  for (const GoldenOutline& outline : GoldenOutlines()) {
    for (bool wp5 : {false, true}) cases.push_back({outline, wp5});
  }
  return cases;
}

class GoldenDocument : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDocument, IsWrittenByteForByte) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "IN.TXT", GoldenOutlineText(c.outline));
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.DOC"};
  args.insert(args.end(), c.outline.options.begin(), c.outline.options.end());
  args.push_back(c.wp5 ? "/xR=50" : "/xR=42");
  ProcessResult run = RunZirno(args, "", {}, dir.path);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string expected = ReadFile(kGolden + c.outline.name + (c.wp5 ? ".wp5" : ".wp"));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Difference(ReadFile(dir / "OUT.DOC"), expected), "");
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenDocument, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.outline.name + (info.param.wp5 ? "_wp5" : "_wp42");
                         });

}  // namespace
