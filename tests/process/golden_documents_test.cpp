// Every golden outline converted by the program as a process, each document
// compared byte for byte with the golden file beside the outline. The
// golden files were checked once by hand against the formats' code tables
// and with libwpd; this test only reads them (tests/golden/rewrite.sh writes
// them, on purpose).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/conversion_harness.h"
#include "support/process_runner.h"

namespace {

const std::string kGolden = std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/";

struct GoldenCase {
  std::string name;
  std::vector<std::string> options;
  bool wp5;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name << (c.wp5 ? ".wp5" : ".wp"); }

std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  std::ifstream list(kGolden + "cases.txt");
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenCase c;
    words >> c.name;
    for (std::string option; words >> option;) c.options.push_back(option);
    for (bool wp5 : {false, true}) {
      c.wp5 = wp5;
      cases.push_back(c);
    }
  }
  return cases;
}

std::string OutlineOf(const std::string& name) {
  const std::string here = kGolden + name + ".txt";
  return FileExists(here) ? ReadFile(here) : ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/examples/" + name + ".txt");
}

class GoldenDocument : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDocument, IsWrittenByteForByte) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "IN.TXT", OutlineOf(c.name));
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.DOC"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(c.wp5 ? "/xR=50" : "/xR=42");
  ProcessResult run = RunZirno(args, "", {}, dir.path);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string expected = ReadFile(kGolden + c.name + (c.wp5 ? ".wp5" : ".wp"));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Difference(ReadFile(dir / "out.doc"), expected), "");
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenDocument, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.name + (info.param.wp5 ? "_wp5" : "_wp42");
                         });

}  // namespace
