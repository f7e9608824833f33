// cmake --install into a fresh prefix: the installed program, its bash
// completion for both faces and the manual page, each working where it was
// put.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/help_options.h"
#include "support/process_runner.h"

namespace {

// What the completion offers for the words typed so far, the last one being
// completed.
std::string Completed(const std::string& script, const std::string& typed) {
  return RunTool({"bash", "-c",
                  "source \"$0\"; read -ra COMP_WORDS <<< \"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=(''); "
                  "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zirno; echo \"${COMPREPLY[*]}\"",
                  script, typed})
      .out;
}

TEST(Install, PutsAWorkingProgramItsCompletionAndItsManualPageBelowThePrefix) {
  TempDir prefix;
  ProcessResult install = RunTool({"cmake", "--install", ZIRNO_BUILD_DIR, "--prefix", prefix.path});
  ASSERT_EQ(install.exitCode, 0) << install.out;

  ProcessResult version = RunProgramFile(prefix / "bin/zirno", {"--version"});
  EXPECT_EQ(version.out, "ZIRNO 2.0\n");
  EXPECT_EQ(version.exitCode, 0);
  TempDir work;
  WriteFile(work / "meeting notes.txt", ".HEAD 1  Minutes\r\n\r\nThe committee met.\r\n");
  EXPECT_EQ(RunProgramFile(prefix / "bin/zirno", {"--to", "wp5", "meeting notes.txt"}, "", {}, work.path).exitCode, 0);
  EXPECT_EQ(ReadFile(work / "meeting notes.wp5").rfind("\xFFWPC", 0), 0u);

  const std::string completion = prefix / "share/bash-completion/completions/zirno";
  ASSERT_TRUE(FileExists(completion));
  EXPECT_EQ(RunTool({"bash", "-n", completion}).exitCode, 0);
  struct Case {
    std::string typed;
    std::string offered;
  };
  const Case cases[] = {
      {"zirno --to ", "wp42 wp5 odt html docx\n"},       {"zirno --to=", "wp42 wp5 odt html docx\n"},
      {"zirno --to = w", "wp42 wp5\n"},        {"zirno --encoding ", "cp437 utf-8 auto\n"},
      {"zirno a.txt --title=", "auto yes no\n"}, {"zirno --numbering ", "auto fixed\n"},
      {"zirno --no-i", "--no-indent-headings --no-indent-text\n"},
      {"zirno 1 IN.TXT OUT.WP /S", "/ST=1 /ST=2 /SH=1 /SH=2\n"},
      {"zirno 2 IN.PCO OUT.PCO /S", "\n"},      // run mode 2 takes no options
  };
  for (const Case& c : cases) EXPECT_EQ(Completed(completion, c.typed), c.offered) << c.typed;
  // Every long option of the help, of both faces, is offered.
  const std::string help = RunProgramFile(prefix / "bin/zirno", {"--help"}).out;
  std::string offered = Completed(completion, "zirno --");
  const std::string longOptions = " " + offered.substr(0, offered.size() - 1) + " ";
  for (const NamedOption& option : LongOptionsOf(help)) {
    EXPECT_NE(longOptions.find(" --" + option.name + " "), std::string::npos) << option.name;
    if (option.noForm) {
      EXPECT_NE(longOptions.find(" --no-" + option.name + " "), std::string::npos) << option.name;
    }
  }
  const std::string dosOptions = Completed(completion, "zirno 1 A B /");
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  /", 0) == 0) {
      EXPECT_NE(dosOptions.find(line.substr(2, 4)), std::string::npos) << line;
    }
  }

  const std::string manual = prefix / "share/man/man1/zirno.1";
  ProcessResult man = RunTool({"sh", "-c", "man --warnings -l \"$0\" 2>&1 >/dev/null", manual});
  EXPECT_EQ(man.out, "");
  EXPECT_EQ(man.exitCode, 0);
  EXPECT_NE(RunTool({"man", "-l", manual}).out.find("Unix face"), std::string::npos);
}

}  // namespace
