// A run that ends before its conversion or copy begins, whatever ends it,
// leaves an existing output file exactly as it was and leaves no new one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

const std::string kOutline = ".HEAD 1  Heading\r\n\r\nText.\r\n";
const std::string kOld = "the user's other outline\r\n";

// A .PCO file of header words only, whose region is the header itself.
std::string PcoOfSize(std::size_t size) {
  return size > kPcoRegionEndField + 1 ? PcoFile(size, 0, 0x10, 'p') : std::string(size, 'p');
}

struct RefusedCase {
  const char* name;
  std::vector<std::string> args;  // the input and the output are the second and third
  std::string input;
  std::string config;
  std::string message;
  int exitCode;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedRun : public testing::TestWithParam<RefusedCase> {
 protected:
  // A file's host name: the name given, in lower case.
  static std::string HostName(std::string name) {
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
  }
  static std::string InputFile(const RefusedCase& c) { return HostName(c.args[1]); }
  static std::string OutputFile() { return HostName(GetParam().args[2]); }

  ProcessResult Run(TempDir& dir) {
    const RefusedCase& c = GetParam();
    WriteFile(dir / InputFile(c), c.input);
    if (!c.config.empty()) WriteFile(dir / "zirno.cnf", c.config);
    ProcessResult r = RunZirno(c.args, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(dir / InputFile(c)), c.input);
    return r;
  }
};

TEST_P(RefusedRun, KeepsAnExistingOutputAsItWas) {
  TempDir dir;
  WriteFile(dir / OutputFile(), kOld);
  Run(dir);
  EXPECT_EQ(ReadFile(dir / OutputFile()), kOld);
}

TEST_P(RefusedRun, LeavesNoNewOutput) {
  TempDir dir;
  Run(dir);
  EXPECT_FALSE(FileExists(dir / OutputFile()));
}

TEST_P(RefusedRun, KeepsALinkedOutputAndItsTarget) {
  TempDir dir;
  WriteFile(dir / "target.txt", kOld);
  ASSERT_EQ(symlink("target.txt", (dir / OutputFile()).c_str()), 0);
  Run(dir);
  EXPECT_EQ(ReadFile(dir / "target.txt"), kOld);
  struct stat st;
  ASSERT_EQ(lstat((dir / OutputFile()).c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};

std::vector<std::string> Convert(std::vector<std::string> extra, const char* output = "OUT.TXT") {
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RefusedRun,
    testing::Values(
        // zirno 1 *.TXT, where the shell gave a third outline as a parameter.
        RefusedCase{"ThirdNameAsAnOption", Convert({"NOTES2.TXT"}), kOutline, "",
                    "Error in command line. Bad parameter is NOTES2.TXT", 3},
        RefusedCase{"BadOption", Convert({"/QQ=1"}), kOutline, "", "Error in command line. Bad parameter is /QQ=1", 3},
        RefusedCase{"BadConfigurationLine", Convert({}), kOutline, "XX Y\r\n",
                    "Error in configuration file.  Bad line is:", 3},
        RefusedCase{"EqualUnderlineCharacters", Convert({"/TI=N", "/IH=N", "/ST=1", "/X1=A", "/X2=A"}), kOutline, "",
                    "Turn on and turn off underlining flags must be different", 3},
        RefusedCase{"EndOfInputAtAQuestion", Convert({}), kOutline, "", "^C\n", 255},
        RefusedCase{"NotAStructuredFile", Convert(kLayout), "Dear reader,\r\n", "", "Input is not a structured file.",
                    3},
        RefusedCase{"PcoTooBig", {"2", "IN.PCO", "OUT.TXT"}, PcoOfSize(65537), "",
                    "Sorry. File is bigger than 65536 bytes.", 3},
        RefusedCase{"PcoTooShort", {"2", "IN.PCO", "OUT.TXT"}, PcoOfSize(100), "",
                    "Sorry. File is too short to be a .PCO file.", 3}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

#ifdef ZIRNO_HAVE_ODT
// An OpenDocument output is refused alike.
INSTANTIATE_TEST_SUITE_P(
    OpenDocument, RefusedRun,
    testing::Values(RefusedCase{"BadOption", Convert({"/QQ=1"}, "OUT.ODT"), kOutline, "",
                                "Error in command line. Bad parameter is /QQ=1", 3},
                    RefusedCase{"NotAStructuredFile", Convert(kLayout, "OUT.ODT"), "Dear reader,\r\n", "",
                                "Input is not a structured file.", 3},
                    RefusedCase{"EndOfInputAtAQuestion", Convert({}, "OUT.ODT"), kOutline, "", "^C\n", 255}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
#endif

TEST(RefusedRun, ABegunConversionKeepsALinkedOutputALink) {
  TempDir dir;
  WriteFile(dir / "in.txt", kOutline);
  WriteFile(dir / "target.txt", kOld);
  ASSERT_EQ(symlink("target.txt", (dir / "out.txt").c_str()), 0);
  std::vector<std::string> args = Convert(kLayout);
  ProcessResult r = RunZirno(args, "", {}, dir.path);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(ReadFile(dir / "target.txt").substr(0, 2), "\xEF\x80");
  struct stat st;
  ASSERT_EQ(lstat((dir / "out.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
