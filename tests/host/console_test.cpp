// The console in plain mode on pipes: exactly the text, typed lines echoed,
// keys unechoed, and a marked Ctrl-Break or the end of input ending the run
// with 255.
#include "host/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "host/run_end.h"
#include "support/process_runner.h"

namespace {

// The exit code a call ends the run with (as Ctrl-Break does); 0 when it returns.
int EndOf(const std::function<void()>& call) {
  // Only RunEnd is caught; any other exception goes on to the test framework and fails the test.
  try {
    call();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.kind, EndKind::Interrupted);
    return end.exitCode;
  }
  return 0;
}

// A plain console whose standard input and output are pipes.
struct PipeConsole : ::testing::Test {
  Console con;
  // -1 marks an end that is not open, so that TearDown skips it.
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  // Saved before ConsoleStart and put back in TearDown, so a change to SIGPIPE handling during a
  // test does not reach later ones.
  struct sigaction oldPipe {};

  void SetUp() override {
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    // The console keeps the write end open, so the pipe never reports its end. Without O_NONBLOCK,
    // Written would hang once the pipe is empty.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    sigaction(SIGPIPE, nullptr, &oldPipe);
    con.inFd = in[0];
    con.outFd = out[1];
    ConsoleStart(con);
    // A break request belongs to no particular console, so it is cleared before and after each
    // test; one left over would end the next test's first write.
    ClearBreak();
  }
  void TearDown() override {
    ClearBreak();
    sigaction(SIGPIPE, &oldPipe, nullptr);
    for (int fd : {in[0], in[1], out[0], out[1]})
      if (fd >= 0) close(fd);
  }
  // Writes everything before the console reads any of it, on the same thread, so text larger than
  // the pipe's buffer would block for good. With thenEnd the write end is closed and the console
  // meets the end of input after the text; a second Type would then fail.
  void Type(const std::string& text, bool thenEnd = true) {
    ASSERT_EQ(write(in[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    if (thenEnd) {
      close(in[1]);
      in[1] = -1;
    }
  }
  // Empties the pipe, so each call returns only what was written since the call before.
  std::string Written() {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    return text;
  }
};

// The screen, window, intensity and blink calls add no bytes. The two line ends that close the
// expected text come from the warning line and from the ConsoleWriteLine without text.
TEST_F(PipeConsole, PlainModeWritesExactlyTheTextAndNoSequences) {
  EXPECT_EQ(con.mode, ConsoleMode::Plain);
  ConsoleClearScreen(con);
  ConsoleLowIntensity(con);
  ConsoleSetWindow(con, 10, 25);
  ConsoleWrite(con, "ab");
  ConsoleWrite(con, "\a");
  ConsoleWriteLine(con, "cd");
  ConsoleBlink(con, true);
  ConsoleWriteLine(con, "\aWARNING!");
  ConsoleBlink(con, false);
  ConsoleClearWindow(con);
  ConsoleWriteLine(con);
  EXPECT_EQ(Written(), "ab\acd\n\aWARNING!\n\n");
}

// CR LF and a bare LF both end a typed line, and either is echoed as a single "\n". Type has
// closed the input, so the third key meets its end.
TEST_F(PipeConsole, TypedLinesAreEchoedAndKeysAreNot) {
  Type("12\r\nname\n\r\nyq");
  EXPECT_EQ(ConsoleReadLine(con), "12");
  EXPECT_EQ(ConsoleReadLine(con), "name");
  EXPECT_EQ(ConsoleReadKey(con), 'y');  // the empty line's CR LF is skipped
  EXPECT_EQ(ConsoleReadKey(con), 'q');
  EXPECT_EQ(Written(), "12\nname\n");
  EXPECT_EQ(EndOf([&] { ConsoleReadKey(con); }), 255);
  EXPECT_EQ(Written(), "^C\n");
}

// The unfinished answer is echoed with a line end, as if Enter had been typed; only the next read
// ends the run.
TEST_F(PipeConsole, LastAnswerWithoutLineEndCountsThenTheEndOfInputEndsTheRun) {
  Type("out.wp");
  EXPECT_EQ(ConsoleReadLine(con), "out.wp");
  EXPECT_EQ(EndOf([&] { ConsoleReadLine(con); }), 255);
  EXPECT_EQ(Written(), "out.wp\n^C\n");
}

// The surplus is read and thrown away up to the line end, so the next read gives "next" and not
// the rest of the long line. Of 300 characters, 45 are dropped, and the echo shows just the 255
// kept.
TEST_F(PipeConsole, TypedLineKeepsAtMost255CharactersAndDropsTheRest) {
  struct Case {
    std::string typed;
    std::size_t kept;  // characters of 'a' kept
  };
  const Case cases[] = {
      {std::string(254, 'a') + "\r\n", 254},
      {std::string(255, 'a') + "\r\n", 255},
      {std::string(256, 'a') + "\n", 255},
      {std::string(300, 'a') + "\r\n", 255},
      {std::string(40000, 'a') + "\n", 255},  // read through many blocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.size());
    // The input stays open because every case types into the same console.
    Type(c.typed + "next\n", false);
    const std::string kept(c.kept, 'a');
    EXPECT_EQ(ConsoleReadLine(con), kept);
    EXPECT_EQ(ConsoleReadLine(con), "next");
    EXPECT_EQ(Written(), kept + "\nnext\n");
  }
}

// Each failed read ends the run anew, so the two calls leave two "^C" lines.
TEST_F(PipeConsole, ReadErrorAtAPromptEndsTheRunAsTheEndOfInputDoes) {
  TempDir folder;
  // Reading a folder fails with EISDIR.
  con.inFd = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(con.inFd, 0);
  EXPECT_EQ(EndOf([&] { ConsoleReadLine(con); }), 255);
  EXPECT_EQ(EndOf([&] { ConsoleReadKey(con); }), 255);
  close(con.inFd);
  EXPECT_EQ(Written(), "^C\n^C\n");
}

TEST_F(PipeConsole, PendingBreakEndsTheNextWriteBeforeItsText) {
  RequestBreak();
  EXPECT_EQ(EndOf([&] { ConsoleWrite(con, "text"); }), 255);
  EXPECT_EQ(Written(), "^C\n");
  // The break is acted on once.
  ConsoleWrite(con, "more");
  EXPECT_EQ(Written(), "more");
}

// The value counts only if the whole of it is a number of zero or more: "10ms" gives -1, the same
// as an unset variable, and not 10.
TEST(ConsolePause, ZirnoPauseMsSetsEveryWait) {
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"250", 250}, {"-5", -1}, {"x", -1}, {"10ms", -1}, {nullptr, -1}};
  for (auto [value, expected] : cases) {
    if (value) setenv("ZIRNO_PAUSE_MS", value, 1);
    else unsetenv("ZIRNO_PAUSE_MS");
    int devNull = open("/dev/null", O_RDWR);
    Console con;
    con.inFd = devNull;
    con.outFd = devNull;
    ConsoleStart(con);
    close(devNull);
    EXPECT_EQ(con.pauseMs, expected) << (value ? value : "unset");
  }
  unsetenv("ZIRNO_PAUSE_MS");
}

// The key read skips the empty line and takes 'k' without echo. The output string keeps growing,
// unlike Written, so the last check sees the earlier text again with "^C" after it.
TEST(MemoryConsole, WritesAsPlainModeAndAddsUpWaits) {
  Console con;
  ConsoleStartMemory(con, "a\r\n\nk");
  ConsoleClearScreen(con);
  ConsoleWrite(con, "Q:");
  EXPECT_EQ(ConsoleReadLine(con), "a");
  EXPECT_EQ(ConsoleReadKey(con), 'k');
  ConsoleWait(con, 5000);
  ConsoleWait(con, 5000);
  EXPECT_EQ(con.waitedMs, 10000);
  EXPECT_EQ(con.output, "Q:a\n");
  EXPECT_EQ(EndOf([&] { ConsoleReadKey(con); }), 255);
  EXPECT_EQ(con.output, "Q:a\n^C\n");
}

}  // namespace
