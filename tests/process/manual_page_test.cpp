// The manual page as man and groff read it: no warning, the usual sections,
// both faces, and every option that --help names.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/help_options.h"
#include "support/process_runner.h"

namespace {

const std::string kManual = std::string(ZIRNO_SOURCE_DIR) + "/doc/zirno.1";

// What the command writes to standard error, and its exit code.
ProcessResult ErrorsOf(const std::vector<std::string>& argv) {
  std::vector<std::string> shell = {"sh", "-c", "\"$0\" \"$@\" 2>&1 >/dev/null"};
  shell.insert(shell.end(), argv.begin(), argv.end());
  return RunTool(shell);
}

TEST(ManualPage, GroffAndManReadItWithoutAWarning) {
  ProcessResult groff = ErrorsOf({"groff", "-t", "-man", "-ww", "-z", kManual});
  EXPECT_EQ(groff.exitCode, 0);
  EXPECT_EQ(groff.out, "");
  ProcessResult man = ErrorsOf({"man", "--warnings", "-l", kManual});
  EXPECT_EQ(man.exitCode, 0);
  EXPECT_EQ(man.out, "");
}

TEST(ManualPage, HasTheUsualSectionsAndEveryOptionOfTheHelp) {
  const std::string page = RunTool({"man", "-l", kManual}).out;
  for (const char* section : {"\nNAME\n", "\nSYNOPSIS\n", "\nDESCRIPTION\n", "\nOPTIONS\n", "\nFILES\n",
                              "\nENVIRONMENT\n", "\nEXIT STATUS\n", "\nEXAMPLES\n", "The Unix face",
                              "The DOS face"}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
  // The help lists each option on a line of its own: "  /IH=Y|N ...".
  std::istringstream help(RunZirno({"--help"}).out);
  int options = 0;
  for (std::string line; std::getline(help, line);) {
    if (line.rfind("  /", 0) != 0) continue;
    ++options;
    EXPECT_NE(page.find(line.substr(2, 4)), std::string::npos) << line;
  }
  EXPECT_GT(options, 0);
  // And every long option of the Unix face, in each of its forms.
  const std::vector<NamedOption> longOptions = LongOptionsOf(RunZirno({"--help"}).out);
  for (const NamedOption& option : longOptions) {
    EXPECT_NE(page.find("--" + option.name), std::string::npos) << option.name;
    if (option.noForm) {
      EXPECT_NE(page.find("--no-" + option.name), std::string::npos) << option.name;
    }
  }
  EXPECT_FALSE(longOptions.empty());
}

}  // namespace
