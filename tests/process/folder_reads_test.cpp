// How often a run reads its folder: names spelt as they are stored, the
// lower-case names ZIRNO makes included, are found without a listing; a name
// that is not there needs one, and one listing serves the whole run. In a big
// folder the few spellings of a name are tried one by one instead.
#include <gtest/gtest.h>

#include <string>

#include "support/fault_shim.h"
#include "support/process_runner.h"

namespace {

struct FolderCase {
  const char* name;
  std::vector<std::string> files;  // made in the folder before the run
  std::vector<std::string> args;
  long listings;                   // opendir calls the run makes
  int otherFiles = 0;              // made besides them
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderReads : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderReads, AreAsFewAsTheNamesNeed) {
  const FolderCase& c = GetParam();
  TempDir dir;
  for (int i = 0; i < c.otherFiles; ++i) WriteFile(dir / ("other" + std::to_string(i) + ".txt"), "");
  for (const std::string& file : c.files)
    WriteFile(dir / file, file == "zirno.cnf" ? " R 42\r\n" : ".HEAD 1  Folder\r\n\r\nText.\r\n");
  const std::string counts = dir / "counts.txt";
  ProcessResult r = RunZirnoWith(c.args, FaultSetup(Fault{}, dir.path, dir.path, counts));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(ReadCallCounts(counts)["opendir"], c.listings);
}

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};

std::vector<std::string> Convert(const char* in, const char* out) {
  std::vector<std::string> args = {"1", in, out};
  args.insert(args.end(), kLayout.begin(), kLayout.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FolderReads,
    testing::Values(
        // The output and zirno.cnf are not there: one listing proves both.
        FolderCase{"NewOutputOneListing", {"in.txt"}, Convert("IN.TXT", "OUT.WP"), 1},
        // Every name is found by its spelling: no listing at all.
        FolderCase{"EverythingThereInLowerCase", {"in.txt", "out.wp", "zirno.cnf"}, Convert("IN.TXT", "OUT.WP"), 0},
        // A name of another case is found through the one listing.
        FolderCase{"MixedCaseInput", {"Notes.Txt", "zirno.cnf"}, Convert("NOTES.TXT", "OUT.WP"), 1},
        // The listing read for the input takes in the new output, and still
        // serves the look for zirno.cnf after it.
        FolderCase{"ListingServesTheNamesAfterTheOutput", {"Chapter.Txt"}, Convert("CHAPTER.TXT", "OUT.WP"), 1},
        // Among thousands of files, even names of another case or not there
        // at all are settled without reading the folder.
        FolderCase{"BigFolderNoListing", {"Notes.Txt"}, Convert("NOTES.TXT", "OUT.WP"), 0, 3000}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
