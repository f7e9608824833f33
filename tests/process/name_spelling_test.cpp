// How names typed meet host files that differ only in case: the file spelled
// exactly as typed is found first, then the lower-case one; a new output gets
// its name as typed, from the command line or the menu, in both run modes;
// an existing output keeps its own name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/pco_file.h"
#include "support/process_runner.h"

namespace {

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1", "/xR=50"};

std::string OutlineNamed(const std::string& word) { return ".HEAD 1  From " + word + "\r\n\r\nText.\r\n"; }

struct SpellingCase {
  const char* name;
  std::map<std::string, std::string> before;  // host file and its bytes
  std::vector<std::string> args;              // empty: the names are typed at the menu
  std::string typed;
  std::string written;                        // the host file that gets the document
  std::string from;                           // the word of the outline converted
};

void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

class NameSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(NameSpelling, FindsTheExactSpellingFirstAndNamesANewOutputAsTyped) {
  const SpellingCase& c = GetParam();
  TempDir dir;
  for (const auto& [file, bytes] : c.before) WriteFile(dir / file, bytes);
  if (c.args.empty()) WriteFile(dir / "zirno.cnf", "TI N\r\nIH N\r\nST 1\r\n R 50\r\n");
  std::vector<std::string> args = c.args;
  if (!args.empty()) args.insert(args.end(), kLayout.begin(), kLayout.end());
  const ProcessResult r = RunZirno(args, c.typed, {}, dir.path);
  ASSERT_EQ(r.exitCode, 0) << r.out;

  for (const auto& [file, bytes] : c.before) {
    if (file == c.written) continue;
    EXPECT_EQ(ReadFile(dir / file), bytes) << file << " changed";
  }
  const std::string document = ReadFile(dir / c.written);
  EXPECT_NE(document.find("From " + c.from), std::string::npos) << c.written << " holds no document of " << c.from;
  std::set<std::string> names;
  for (const auto& [file, bytes] : c.before) names.insert(file);
  names.insert(c.written);
  if (c.args.empty()) names.insert("zirno.cnf");
  EXPECT_EQ(FolderEntries(dir.path), names);
}

const std::map<std::string, std::string> kFourSpellings = {
    {"in.txt", OutlineNamed("lower")},
    {"IN.TXT", OutlineNamed("upper")},
    {"out.wp5", "the lower-case document"},
    {"OUT.WP5", "the upper-case document"},
};

INSTANTIATE_TEST_SUITE_P(
    Names, NameSpelling,
    testing::Values(
        SpellingCase{"LowerCaseTypedFindsLowerCaseFiles", kFourSpellings, {"1", "in.txt", "out.wp5"}, "", "out.wp5",
                     "lower"},
        SpellingCase{"UpperCaseTypedFindsUpperCaseFiles", kFourSpellings, {"1", "IN.TXT", "OUT.WP5"}, "", "OUT.WP5",
                     "upper"},
        SpellingCase{"NeitherSpellingTypedFindsTheLowerCaseOne", kFourSpellings, {"1", "In.Txt", "Out.Wp5"}, "",
                     "out.wp5", "lower"},
        SpellingCase{"AnExistingOutputKeepsItsName",
                     {{"report.txt", OutlineNamed("report")}, {"report.wp5", "old"}},
                     {"1", "REPORT.TXT", "REPORT.WP5"},
                     "",
                     "report.wp5",
                     "report"},
        SpellingCase{"ANewOutputIsNamedAsTyped", {{"report.txt", OutlineNamed("report")}},
                     {"1", "REPORT.TXT", "Big.Wp5"}, "", "Big.Wp5", "report"},
        SpellingCase{"ANewOutputWithoutExtensionDropsTheFullStop", {{"report.txt", OutlineNamed("report")}},
                     {"1", "REPORT.TXT", "Notes."}, "", "Notes", "report"},
        SpellingCase{"ANewOutputTypedAtTheMenu", {{"report.txt", OutlineNamed("report")}}, {},
                     "1\nreport.txt\nFresh.WP5\n", "Fresh.WP5", "report"}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(NameSpelling, ARunMode2CopyIsNamedAsTyped) {
  TempDir dir;
  WriteFile(dir / "in.pco", PcoFile(200, 0x90, 0xA0, 'p'));
  const ProcessResult r = RunZirno({"2", "IN.PCO", "Copy.Pco"}, "", {}, dir.path);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{"in.pco", "Copy.Pco"}));
}

}  // namespace
