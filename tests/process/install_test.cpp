// cmake --install --strip into a fresh prefix, as make install does it, and
// the Debian package unpacked into a fresh folder tree: the installed
// program, its bash completion for both faces and the manual page, each
// working where it was put.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/help_options.h"
#include "support/process_runner.h"

namespace {

// What the completion offers for the words typed so far, the last one being
// completed.
std::string Completed(const std::string& script, const std::string& typed) {
  // The script arrives as $0 and the typed line as $1, so neither needs quoting. read drops a
  // trailing blank, so an empty last word is added by hand: "zirno --to " becomes zirno, --to and
  // '', with COMP_CWORD 2. echo joins the offers with blanks and ends them with a newline, which
  // is why offering nothing reads as "\n".
  return RunTool({"bash", "-c",
                  "source \"$0\"; read -ra COMP_WORDS <<< \"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=(''); "
                  "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zirno; echo \"${COMPREPLY[*]}\"",
                  script, typed})
      .out;
}

// A release is small enough for a floppy's worth of download; the
// sanitizers' own code makes theirs larger.
constexpr std::size_t kMostProgramBytes = 3'000'000;

void ExpectStrippedAndSmall(const std::string& program) {
  EXPECT_EQ(RunTool({"sh", "-c", "readelf -S \"$0\" | grep -c -e '\\.symtab' -e '\\.debug_'", program}).out, "0\n");
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(std::filesystem::file_size(program), kMostProgramBytes);
#endif
}

TEST(Install, PutsAWorkingProgramItsCompletionAndItsManualPageBelowThePrefix) {
  TempDir prefix;
  ProcessResult install = RunTool({"cmake", "--install", ZIRNO_BUILD_DIR, "--prefix", prefix.path, "--strip"});
  ASSERT_EQ(install.exitCode, 0) << install.out;
  ExpectStrippedAndSmall(prefix / "bin/zirno");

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
      {"zirno --to ", "wp42 wp5 odt html md opml docx\n"},       {"zirno --to=", "wp42 wp5 odt html md opml docx\n"},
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

// The package as make deb makes it, of this build: described by dpkg -I,
// unpacked by dpkg -x into a fresh folder tree, and run from there.
TEST(Install, TheDebianPackageHoldsTheProgramItsManualPageAndItsCompletion) {
  TempDir out;
  const ProcessResult pack = RunTool({"cpack", "--config", std::string(ZIRNO_BUILD_DIR) + "/CPackConfig.cmake", "-G",
                                      "DEB", "-B", out.path});
  ASSERT_EQ(pack.exitCode, 0) << pack.out;
  const std::string found = RunTool({"sh", "-c", "ls \"$0\"/zirno_2.0_*.deb", out.path}).out;
  ASSERT_FALSE(found.empty());
  const std::string package = found.substr(0, found.size() - 1);

  const std::string described = RunTool({"dpkg", "-I", package}).out;
  for (const char* field : {"Package: zirno\n", "Version: 2.0\n", "Section: text\n", "Maintainer: ",
                            "Description: converts outlines into WordPerfect documents, OpenDocument text and web"}) {
    EXPECT_NE(described.find(field), std::string::npos) << field << " in\n" << described;
  }
  const std::string listed = RunTool({"dpkg", "-c", package}).out;
  for (const char* path : {"./usr/bin/zirno\n", "./usr/share/man/man1/zirno.1\n",
                           "./usr/share/bash-completion/completions/zirno\n"}) {
    EXPECT_NE(listed.find(path), std::string::npos) << path << " in\n" << listed;
  }

  TempDir root;
  ASSERT_EQ(RunTool({"dpkg", "-x", package, root.path}).exitCode, 0);
  const std::string program = root / "usr/bin/zirno";
  ExpectStrippedAndSmall(program);
  EXPECT_EQ(RunProgramFile(program, {"--version"}).out, "ZIRNO 2.0\n");
  TempDir work;
  WriteFile(work / "notes.txt", ".HEAD 1  Minutes\r\n\r\nThe committee met.\r\n");
  EXPECT_EQ(RunProgramFile(program, {"--to", "wp5", "notes.txt"}, "", {}, work.path).exitCode, 0);
  EXPECT_EQ(ReadFile(work / "notes.wp5").rfind("\xFFWPC", 0), 0u);
  EXPECT_EQ(Completed(root / "usr/share/bash-completion/completions/zirno", "zirno --enc"), "--encoding\n");
  EXPECT_NE(RunTool({"man", "-l", root / "usr/share/man/man1/zirno.1"}).out.find("Unix face"), std::string::npos);
}

}  // namespace
