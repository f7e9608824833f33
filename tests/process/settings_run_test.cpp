// Settings through the program as a process: options after the two names, a
// configuration file beside the input, and answers typed on standard input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/process_runner.h"

namespace {

constexpr const char* kBeginning = "Beginning to read Structured File\n";
constexpr const char* kQuestionsNoNoSingle =
    "Does your outline begin with a \"title\" rather\nthan an outline heading?\n Answer Y,N : n\n"
    "\nDo you want your outline headings indented?\n Answer Y,N : n\n"
    "\nDo you want your TEXT single or double spaced?\nchoose 1 for single, 2 for double.\n"
    "Enter number of choice:1\n";

// The console text up to the conversion's first message.
std::string UpToBeginning(const std::string& out) {
  std::size_t at = out.find(kBeginning);
  return at == std::string::npos ? out : out.substr(0, at + std::string(kBeginning).size());
}

// Drive C on a fresh folder that holds a small structured file; the program
// starts in that folder.
struct SettingsFolder {
  TempDir c;
  SettingsFolder() { WriteFile(c / "IN.TXT", ".HEAD 01 First heading\r\nSome text.\r\n"); }
  ProcessResult Run(const std::vector<std::string>& options, const std::string& typed = {}) const {
    std::vector<std::string> args{"1", "IN.TXT", "OUT.WP"};
    args.insert(args.end(), options.begin(), options.end());
    return RunZirno(args, typed, {{"ZIRNO_DRIVE_C", c.path}}, c.path);
  }
  std::string Document() const { return ReadFile(c / "OUT.WP"); }
};

TEST(SettingsRun, AsksWhatNothingElseFixedThenConverts) {
  SettingsFolder f;
  ProcessResult r = f.Run({}, "n\nn\n1\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(UpToBeginning(r.out), std::string(kBanner) + kQuestionsNoNoSingle + kBeginning);
  EXPECT_NE(r.out.find("\aDONE\n"), std::string::npos) << r.out;
}

TEST(SettingsRun, OptionsAndFileTogetherAskNothing) {
  SettingsFolder f;
  std::filesystem::create_directory(f.c / "conf");
  WriteFile(f.c / "conf/Other.cnf", "TI N\r\nIH N\r\n R 50\r\n");
  WriteFile(f.c / "zirno.cnf", "IH Q\r\n");
  ProcessResult r = f.Run({"/st=1", "-xf:CONF/OTHER.CNF"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(UpToBeginning(r.out), std::string(kBanner) + kBeginning);
  EXPECT_EQ(f.Document().substr(0, 4), "\xFFWPC");
}

TEST(SettingsRun, BadParameterStopsWithThreeBells) {
  SettingsFolder f;
  ProcessResult r = f.Run({"/IH=Y", "/ih=maybe"});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, std::string(kBanner) + "\aError in command line. Bad parameter is /IH=MAYBE\n\a\a\a\n");
}

TEST(SettingsRun, BadConfigLineStopsAtOnce) {
  SettingsFolder f;
  WriteFile(f.c / "ZIRNO.CNF", "IH Y\r\nHS 2\r\nIT Y\r\n");
  ProcessResult r = f.Run({});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, std::string(kBanner) + "\aError in configuration file.  Bad line is:\nHS 2\n");
}

TEST(SettingsRun, EqualUnderlineCharactersStopAfterTheQuestions) {
  SettingsFolder f;
  WriteFile(f.c / "zirno.cnf", "x2=~\r\n");
  ProcessResult r = f.Run({"/x1=\\126"}, "n\nn\n1\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, std::string(kBanner) + kQuestionsNoNoSingle +
                       "Turn on and turn off underlining flags must be different\n\a\a\a\n");
}

TEST(SettingsRun, UnknownVersionWarnsAndGoesOn) {
  SettingsFolder f;
  ProcessResult r = f.Run({"/xR=5.0"}, "n\nn\n1\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(UpToBeginning(r.out),
            std::string(kBanner) + "Unknown WP Version chosen; assuming 4.2\n" + kQuestionsNoNoSingle + kBeginning);
  EXPECT_NE(f.Document().substr(0, 4), "\xFFWPC");
}

}  // namespace
