// The program on a real terminal (a tmux pane): the banner stays on rows 1 to
// 8 while the dialogue scrolls below it, typed lines are edited, Ctrl-C and
// Ctrl-D end the run with 255, and the terminal is given back as it was. On
// a terminal that takes no screen codes (TERM dumb or unset, on a pty that
// script(1) records) the program writes plain text.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process_runner.h"
#include "support/tmux_pane.h"

extern char** environ;

namespace {

const char kPrompt[] = "Enter number of choice, then carriage return:";
const char kMessage[] = "You must enter a number.";

std::string Row(const std::vector<std::string>& rows, std::size_t row) {
  return row < rows.size() ? rows[row] : std::string();
}

std::string Dump(const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t i = 1; i < rows.size(); ++i) text += std::to_string(i) + "|" + rows[i] + "\n";
  return text;
}

// The script records the terminal's settings before and after the run, the
// exit code, then writes a line of its own where the cursor was left and
// keeps the pane open for the last look.
std::string ScriptFor(const TempDir& dir, const std::string& workDir) {
  std::string clean;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    if (entry.rfind("ZIRNO_", 0) == 0) clean += " -u " + entry.substr(0, entry.find('='));
  }
  // The script itself outlives the Ctrl-C meant for the program.
  return "trap : INT\ncd " + Quoted(workDir) + "\n" +
         "stty -a > " + Quoted(dir / "stty.before") + "\n" +
         "env" + clean + " ZIRNO_PAUSE_MS=0 " + Quoted(ZIRNO_BINARY) + "\n" +
         "echo $? > " + Quoted(dir / "rc") + "\n" +
         "stty -a > " + Quoted(dir / "stty.after") + "\n" +
         "printf AFTER-RUN\n"
         "exec sleep 600\n";
}

struct TerminalRun : ::testing::TestWithParam<int> {};

TEST_P(TerminalRun, BannerStaysWhileTheDialogueScrollsAndCtrlCEndsWith255) {
  const int rows = GetParam();
  TempDir work;
  TempDir files;
  TmuxPane pane(rows, ScriptFor(files, work.path));

  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 14).rfind(kPrompt, 0) == 0; })) << Dump(pane.Screen());
  std::vector<std::string> start = pane.Screen();
  EXPECT_EQ(Row(start, 1), "ZIRNO -  Version 2.0 compiled September 13, 1988");
  EXPECT_EQ(Row(start, 2), "  Converts structured files to Word Perfect");
  EXPECT_EQ(Row(start, 7), "Ctrl-Break in response to a prompt exits");
  EXPECT_EQ(Row(start, 10), "     MENU");

  // Twelve empty answers: far more lines than the window holds.
  const int answers = 12;
  for (int i = 0; i < answers; ++i) pane.Keys("Enter");
  // The window's last row holds the waiting prompt; above it the message and
  // the answered prompt alternate, up to row 10.
  auto scrolled = [&](const std::vector<std::string>& s) {
    for (int row = rows; row >= 10; --row) {
      bool prompt = (rows - row) % 2 == 0;
      if (Row(s, static_cast<std::size_t>(row)) != (prompt ? kPrompt : kMessage)) return false;
    }
    return true;
  };
  ASSERT_TRUE(pane.WaitFor(scrolled)) << Dump(pane.Screen());
  std::vector<std::string> screen = pane.Screen();
  for (std::size_t row = 1; row <= 9; ++row) EXPECT_EQ(Row(screen, row), Row(start, row)) << "row " << row;

  pane.Keys("C-c");
  ASSERT_TRUE(pane.WaitForScriptEnd()) << Dump(pane.Screen());
  EXPECT_EQ(ReadFile(files / "rc"), "255\n");
  screen = pane.Screen();
  EXPECT_EQ(Row(screen, static_cast<std::size_t>(rows)), "AFTER-RUN");
  // "^C" follows the prompt, the next line comes below it, and the banner
  // was not scrolled away by giving the terminal back.
  EXPECT_EQ(Row(screen, static_cast<std::size_t>(rows - 1)), std::string(kPrompt) + "^C");
  for (std::size_t row = 1; row <= 9; ++row) EXPECT_EQ(Row(screen, row), Row(start, row)) << "row " << row;
  EXPECT_EQ(ReadFile(files / "stty.before"), ReadFile(files / "stty.after"));
}

INSTANTIATE_TEST_SUITE_P(Rows, TerminalRun, ::testing::Values(25, 31),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

TEST(TerminalLines, TypedLinesAreEchoedAndEditedInAClearedWindow) {
  TempDir work;
  TempDir files;
  TmuxPane pane(25, ScriptFor(files, work.path));
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 14).rfind(kPrompt, 0) == 0; })) << Dump(pane.Screen());

  // A wrong digit, a Backspace, then 1: the menu choice.
  pane.Keys("7 BSpace 1 Enter");
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 10) == "Enter input  filename -->"; }))
      << Dump(pane.Screen());
  // A cursor key sends a sequence that must not land in the name.
  pane.Keys("i n Left X BSpace . t x t Enter");
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 11) == "Enter output filename -->"; }))
      << Dump(pane.Screen());
  std::vector<std::string> screen = pane.Screen();
  EXPECT_EQ(Row(screen, 10), "Enter input  filename -->in.txt");
  for (std::size_t row = 12; row <= 25; ++row) EXPECT_EQ(Row(screen, row), "") << "row " << row;
  EXPECT_EQ(Row(screen, 7), "Ctrl-Break in response to a prompt exits");

  // The terminal's end-of-input key ends the run as Ctrl-C does.
  pane.Keys("C-d");
  ASSERT_TRUE(pane.WaitForScriptEnd()) << Dump(pane.Screen());
  EXPECT_EQ(Row(pane.Screen(), 11), "Enter output filename -->^C");
  EXPECT_EQ(ReadFile(files / "rc"), "255\n");
  EXPECT_EQ(ReadFile(files / "stty.before"), ReadFile(files / "stty.after"));
}

TEST(TerminalLines, ATypedLineKeeps255Characters) {
  TempDir work;
  TempDir files;
  TmuxPane pane(25, ScriptFor(files, work.path));
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 14).rfind(kPrompt, 0) == 0; })) << Dump(pane.Screen());
  pane.Keys("1 Enter");
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 10) == "Enter input  filename -->"; }))
      << Dump(pane.Screen());
  // Keys past the 255th are neither kept nor echoed; the prompt and the
  // name wrap over four rows.
  pane.Keys("-l " + std::string(300, 'a'));
  pane.Keys("Enter");
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 14) == "Enter output filename -->"; }))
      << Dump(pane.Screen());
  std::vector<std::string> screen = pane.Screen();
  EXPECT_EQ(Row(screen, 10) + Row(screen, 11) + Row(screen, 12) + Row(screen, 13),
            "Enter input  filename -->" + std::string(255, 'a'));
  pane.Keys("C-d");
  ASSERT_TRUE(pane.WaitForScriptEnd()) << Dump(pane.Screen());
  EXPECT_EQ(ReadFile(files / "rc"), "255\n");
}

TEST(TerminalEnds, TerminalIsGivenBackWhenTheProgramIsTerminated) {
  TempDir work;
  TempDir files;
  TmuxPane pane(25, ScriptFor(files, work.path));
  ASSERT_TRUE(pane.WaitFor([](auto& s) { return Row(s, 14).rfind(kPrompt, 0) == 0; })) << Dump(pane.Screen());

  // The program is the only child of the pane's shell.
  std::string shell = pane.Run("display -p -t 0 '#{pane_pid}'");
  shell.erase(shell.find_last_not_of("\n") + 1);
  std::string children = ReadFile("/proc/" + shell + "/task/" + shell + "/children");
  ASSERT_FALSE(children.empty());
  ASSERT_EQ(kill(std::stoi(children), SIGTERM), 0);

  ASSERT_TRUE(pane.WaitForScriptEnd()) << Dump(pane.Screen());
  EXPECT_EQ(ReadFile(files / "rc"), "143\n");
  EXPECT_EQ(ReadFile(files / "stty.before"), ReadFile(files / "stty.after"));
  // The cursor was left on the line below the prompt (the shell may report
  // the signal there first), and the prompt itself is untouched.
  std::vector<std::string> screen = pane.Screen();
  EXPECT_EQ(Row(screen, 14), kPrompt);
  EXPECT_TRUE(Row(screen, 15) == "AFTER-RUN" || Row(screen, 16) == "AFTER-RUN") << Dump(screen);
}

// The whole dialogue typed at once: the keys wait in the terminal's input.
TEST(DumbTerminal, GetsPlainTextAndTheDialogueStillWorks) {
  struct Case {
    const char* name;
    const char* env;  // how env(1) sets TERM for the program
    bool screenCodes;
  };
  const Case cases[] = {
      {"TERM=dumb", "TERM=dumb", false}, {"TERM unset", "-u TERM", false}, {"TERM=xterm", "TERM=xterm", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    WriteFile(work / "in.txt", ".HEAD 1  A\r\n\r\ntext\r\n");
    const std::string program = "env " + std::string(c.env) + " " + ZIRNO_BINARY;
    const ProcessResult r = RunProgramFile("/bin/sh", {"-c", "exec script -qec " + Quoted(program) + " /dev/null"},
                                           "1\rin.txt\rout.wp\rnn1", {}, work.path);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find('\x1b') != std::string::npos, c.screenCodes) << r.out;
    // The program echoes each typed name once, and the next prompt follows.
    EXPECT_NE(r.out.find("Enter input  filename -->in.txt\r\r\nEnter output filename -->out.wp\r\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Beginning to read Structured File"), std::string::npos) << r.out;
    EXPECT_TRUE(FileExists(work / "out.wp"));
  }
}

}  // namespace
