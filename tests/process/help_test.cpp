// --help, -h, /? and --version through the program as a process: alone,
// their text alone, exit code 0, no banner and no pause; after a run mode,
// parameters of the run; among other arguments, the Unix face's.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/process_runner.h"

namespace {

// A pause this long would outlast the test's time limit.
const std::map<std::string, std::string> kLongPauses = {{"ZIRNO_PAUSE_MS", "600000"}};

TEST(Help, EachNamePrintsTheSameUsageAloneAndExitsAtOnce) {
  const ProcessResult first = RunZirno({"--help"}, "", kLongPauses);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out.rfind("Usage: zirno ", 0), 0u) << first.out;
  EXPECT_EQ(first.out.find("ZIRNO -  Version"), std::string::npos);
  EXPECT_EQ(first.out.find('\a'), std::string::npos);
  for (const char* name : {"-h", "/?"}) {
    SCOPED_TRACE(name);
    const ProcessResult r = RunZirno({name}, "", kLongPauses);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, first.out);
  }
}

TEST(Help, NamesEveryOptionTheConfigurationFileTheVariablesAndTheExitCodes) {
  const std::string out = RunZirno({"--help"}).out;
  for (const char* needed : {"/IH=", "/IT=", "/ST=", "/SH=", "/xP=", "/TI=", "/CN=", "/PN=", "/x1=", "/x2=", "/xR=",
                             "/xF=", "zirno.cnf", "ZIRNO_DRIVE_", "ZIRNO_PAUSE_MS", "zirno 1 ", "zirno 2 ", ".ODT",
                             " 0 done", " 3 stopped", "255"}) {
    EXPECT_NE(out.find(needed), std::string::npos) << needed;
  }
}

// The synopsis's descriptions stand in one column, every line fits 79
// columns, and no line of a paragraph ends after a word or two.
TEST(Help, TheUsageIsLaidOutInColumnsAndWholeLines) {
  const std::string out = RunZirno({"--help"}).out;
  std::istringstream lines(out);
  std::set<std::size_t> columns;
  std::string previous;
  for (std::string line; std::getline(lines, line); previous = line) {
    EXPECT_LE(line.size(), 79u) << line;
    if (line.rfind("Usage: zirno", 0) == 0 || line.rfind("       zirno", 0) == 0)
      columns.insert(line.find_first_not_of(' ', line.find("   ", 12)));
    const bool paragraphGoesOn = !line.empty() && line[0] != ' ' && !previous.empty() && previous[0] != ' ';
    if (paragraphGoesOn) {
      EXPECT_GT(previous.size(), 40u) << "a short line before: " << line;
    }
  }
  EXPECT_EQ(columns.size(), 1u);
}

TEST(Help, VersionPrintsItsLineAlone) {
  const ProcessResult r = RunZirno({"--version"}, "", kLongPauses);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "ZIRNO 2.0\n");
}

TEST(Help, AfterARunModeTheyAreParametersOfTheRunAsBefore) {
  const ProcessResult r = RunZirno({"1", "--help"});
  EXPECT_EQ(r.out, kBanner + "not enough parameters on command line\n" + "\a\a\a\n");
  EXPECT_EQ(r.exitCode, 3);
}

// Any other command line is the Unix face's: --help and --version count
// among other arguments too, and a spelling they do not have is refused.
TEST(Help, AmongOtherArgumentsTheUnixFaceTakesThem) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string error;
  };
  const std::string usage = RunZirno({"--help"}).out;
  const Case cases[] = {
      {{"--help", "in.txt"}, 0, usage, ""},
      {{"notes.txt", "-h"}, 0, usage, ""},
      {{"--version", "in.txt", "out.wp"}, 0, "ZIRNO 2.0\n", ""},
      {{"--HELP"}, 2, "", "zirno: unknown option '--HELP' (zirno --help tells more)\n"},
      {{"-H"}, 2, "", "zirno: unknown option '-H' (zirno --help tells more)\n"},
      {{"-v"}, 2, "", "zirno: no outline named (zirno --help tells more)\n"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " and " + std::to_string(c.args.size() - 1) + " more");
    ZirnoSetup setup;
    setup.cwd = dir.path;
    setup.captureErrors = true;
    const ProcessResult r = RunZirnoWith(c.args, setup);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.error);
    EXPECT_EQ(r.exitCode, c.exitCode);
  }
}

}  // namespace
