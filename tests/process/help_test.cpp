// A lone --help, -h, /? or --version through the program as a process: its
// text alone, exit code 0, no banner and no pause; anything else is a run.
#include <gtest/gtest.h>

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

TEST(Help, VersionPrintsItsLineAlone) {
  const ProcessResult r = RunZirno({"--version"}, "", kLongPauses);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "ZIRNO 2.0\n");
}

TEST(Help, AnyOtherParametersStartARunAsBefore) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--help", "in.txt"}, "not enough parameters on command line\n"},
      {{"--version", "in.txt", "out.wp"}, "error in first parameter; aborting\n"},
      {{"1", "--help"}, "not enough parameters on command line\n"},
      {{"--HELP"}, "not enough parameters on command line\n"},
      {{"-H"}, "not enough parameters on command line\n"},
      {{"/h"}, "not enough parameters on command line\n"},
      {{"-v"}, "not enough parameters on command line\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " and " + std::to_string(c.args.size() - 1) + " more");
    const ProcessResult r = RunZirno(c.args);
    EXPECT_EQ(r.out, kBanner + c.message + "\a\a\a\n");
    EXPECT_EQ(r.exitCode, 3);
  }
}

}  // namespace
