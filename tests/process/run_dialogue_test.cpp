// The program started without parameters: the menu, the name prompts, the
// question before an existing output is replaced, and the ways out of a prompt.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/process_runner.h"

namespace {

const std::string kMenu =
    "     MENU\n"
    "1: STRUCTURED FILE INPUT, WORDPERFECT OUTPUT\n"
    "2: CHANGE PCO UNDERLINE CODES\n"
    "\n";
const std::string kNumberPrompt = "\aEnter number of choice, then carriage return:";
const std::string kInputPrompt = "Enter input  filename -->";
const std::string kOutputPrompt = "Enter output filename -->";

struct WorkFolder {
  TempDir c;
  WorkFolder() { std::filesystem::create_directory(c / "work"); }
  std::string operator/(const std::string& name) const { return c / ("work/" + name); }
  ProcessResult Run(const std::string& typed) const {
    return RunZirno({}, typed, {{"ZIRNO_DRIVE_C", c.path}}, c / "work");
  }
};

// What follows the banner.
std::string AfterBanner(const std::string& out) {
  const std::string last = "Ctrl-Break in response to a prompt exits\n\n";
  std::size_t at = out.find(last);
  return at == std::string::npos ? out : out.substr(at + last.size());
}

TEST(RunDialogue, MenuAsksUntilItHasRunMode1Or2) {
  WorkFolder w;
  ProcessResult r = w.Run("3\n\n21\n");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "3\n" + kNumberPrompt + "\nYou must enter a number.\n" +
                                    kNumberPrompt + "21\n" + kInputPrompt + "^C\n");
  EXPECT_EQ(r.exitCode, 255);
}

TEST(RunDialogue, RefusedNameLeadsBackToBothPrompts) {
  WorkFolder w;
  ProcessResult r = w.Run("1\nREPORT.TEXT\nout.wp\n");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "1\n" + kInputPrompt + "REPORT.TEXT\n" + kOutputPrompt +
                                    "out.wp\n\aREPORT.TEXT is not a valid filename\n" + kInputPrompt + "^C\n");
  EXPECT_EQ(r.exitCode, 255);
}

TEST(RunDialogue, EachRefusalAsksAgainUntilTheNamesPass) {
  WorkFolder w;
  WriteFile(w / "in.pco", "input");
  ProcessResult r = w.Run("2\nmissing.pco\nout.pco\nin.pco\nIN.PCO\n");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "2\n" + kInputPrompt + "missing.pco\n" + kOutputPrompt +
                                    "out.pco\n\acannot find --or open-- input file\n" + kInputPrompt + "in.pco\n" +
                                    kOutputPrompt + "IN.PCO\n\ainput and output files must be different\n" +
                                    kInputPrompt + "^C\n");
  EXPECT_EQ(ReadFile(w / "in.pco"), "input");
}

TEST(RunDialogue, NoToTheReplaceQuestionLeadsBackToThePrompts) {
  WorkFolder w;
  WriteFile(w / "in.txt", ".HEAD 01 Title\n");
  WriteFile(w / "out.wp", "old document");
  ProcessResult r = w.Run("1\nin.txt\nout.wp\nn");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "1\n" + kInputPrompt + "in.txt\n" + kOutputPrompt +
                                    "out.wp\n\aOutput file exists already exists.  If you continue,\n"
                                    "you will destroy it by creating a new one. Continue? (Y/N):\n" +
                                    kInputPrompt + "^C\n");
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_EQ(ReadFile(w / "out.wp"), "old document");
}

TEST(RunDialogue, EmptyOutputNamePassesTheChecksAndCannotBeCreated) {
  WorkFolder w;
  WriteFile(w / "in.txt", ".HEAD 01 Title\n");
  ProcessResult r = w.Run("1\nin.txt\n\n");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "1\n" + kInputPrompt + "in.txt\n" + kOutputPrompt +
                                    "\n\aCannot create output file. Disk probably full.\n");
  EXPECT_EQ(r.exitCode, 3);
}

TEST(RunDialogue, EndOfInputAtAPromptEndsLikeCtrlBreak) {
  WorkFolder w;
  ProcessResult r = w.Run("");
  EXPECT_EQ(AfterBanner(r.out), kMenu + kNumberPrompt + "^C\n");
  EXPECT_EQ(r.exitCode, 255);
}

struct Interrupted {
  ProcessResult result;
  // The program ended while its standard input was still open, so it was
  // Ctrl-C and not the end of input that ended it.
  bool endedWithInputOpen = false;
};

// Starts the program without parameters on pipes, waits until the number
// prompt is shown, sends Ctrl-C and collects the rest.
Interrupted InterruptAtTheMenu(const std::string& folder) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    close(toChild[1]);
    close(fromChild[0]);
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("ZIRNO_PAUSE_MS", "0", 1);
    setenv("ZIRNO_DRIVE_C", folder.c_str(), 1);
    execl(ZIRNO_BINARY, ZIRNO_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  Interrupted run;
  ProcessResult& result = run.result;
  bool sent = false;
  char buf[4096];
  for (;;) {
    pollfd p{fromChild[0], POLLIN, 0};
    // A program that never shows the prompt must not hang the tests.
    if (poll(&p, 1, 20000) <= 0) break;
    ssize_t n = read(fromChild[0], buf, sizeof buf);
    if (n <= 0) {
      run.endedWithInputOpen = sent;
      break;
    }
    result.out.append(buf, static_cast<std::size_t>(n));
    if (!sent && result.out.find("carriage return:") != std::string::npos) {
      kill(pid, SIGINT);
      sent = true;
    }
  }
  if (!sent) kill(pid, SIGKILL);
  close(fromChild[0]);
  close(toChild[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(RunDialogue, CtrlCAtAPromptEndsWithCode255) {
  TempDir c;
  Interrupted run = InterruptAtTheMenu(c.path);
  EXPECT_TRUE(run.endedWithInputOpen);
  EXPECT_EQ(AfterBanner(run.result.out), kMenu + kNumberPrompt + "^C\n");
  EXPECT_EQ(run.result.exitCode, 255);
}

}  // namespace
