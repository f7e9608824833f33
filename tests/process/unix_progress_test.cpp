// The Unix face's progress line on a real terminal (a tmux pane): after a
// second of work it shows the share of a single input read, or the files
// done of all, rewritten in place and cleared at the end; -q hides it, and a
// pipe or a file never gets it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/fault_shim.h"
#include "support/tmux_pane.h"
#include "support/unix_folder.h"

namespace {

// About 2 MB, read in 64 KB blocks of 40 ms each: a run of over a second.
std::string SlowOutline() {
  std::string text = ".HEAD 1  A\r\n";
  while (text.size() < 2'000'000) text += "\r\nText with \x82 accents and \xF4underlined\xF5 words in a paragraph.\r\n";
  return text;
}

Fault SlowReads() {
  Fault slow;
  slow.slowMs = 40;
  return slow;
}

// The pane waits for "go", so that everything it shows is recorded, then
// runs the program with the environment of the setup and says how it ended.
// A command before "|" gives the program its standard input.
std::string ScriptFor(const UnixFolder& f, const ZirnoSetup& setup, const std::string& args,
                      const std::string& pipedFrom = "") {
  std::string env = "env";
  for (const auto& [key, value] : setup.env) env += " " + Quoted(key + "=" + value);
  return "cd " + Quoted(f.dir.path) + "\n" + "while [ ! -e go ]; do sleep 0.05; done\n" +
         (pipedFrom.empty() ? "" : pipedFrom + " | ") + env + " " + Quoted(setup.program) + " " + args +
         " >/dev/null\n" + "echo exit $?\nprintf AFTER-RUN\nexec sleep 600\n";
}

// Everything the pane received while the program ran.
std::string Recorded(const UnixFolder& f, const std::string& script) {
  std::filesystem::remove(f / "go");
  std::filesystem::remove(f / "pane.log");
  TmuxPane pane(25, script);
  pane.Run("pipe-pane -t 0 " + Quoted("cat >> " + Quoted(f / "pane.log")));
  WriteFile(f / "go", "");
  EXPECT_TRUE(pane.WaitForScriptEnd());
  pane.Run("pipe-pane -t 0");
  return ReadFile(f / "pane.log");
}

ZirnoSetup SlowSetup(const UnixFolder& f) {
  ZirnoSetup setup = FaultSetup(SlowReads(), f.dir.path, f.dir.path);
  setup.env["XDG_CONFIG_HOME"] = f / ".config";
  return setup;
}

TEST(UnixProgress, OneInputShowsTheShareReadAndTheLineIsClearedAtTheEnd) {
  UnixFolder f;
  f.Write("big notes.txt", SlowOutline());
  const std::string shown = Recorded(f, ScriptFor(f, SlowSetup(f), "--to wp5 'big notes.txt'"));
  const std::size_t line = shown.find("\rzirno: big notes.txt: ");
  ASSERT_NE(line, std::string::npos) << shown;
  const std::size_t percent = shown.find('%', line);
  ASSERT_NE(percent, std::string::npos);
  const std::string share = shown.substr(line + 23, percent - line - 23);
  EXPECT_GT(std::stoi(share), 0);
  EXPECT_LE(std::stoi(share), 100);
  // Cleared before the shell's next line, which stands where it stood.
  EXPECT_NE(shown.find("\r\x1b[Kexit 0"), std::string::npos) << shown;
  EXPECT_TRUE(IsWp5(ReadFile(f / "big notes.wp5")));
}

TEST(UnixProgress, SeveralInputsShowTheFilesDoneOfAll) {
  UnixFolder f;
  f.Write("a.txt");
  f.Write("b.txt", SlowOutline());
  f.Write("c.txt");
  const std::string shown = Recorded(f, ScriptFor(f, SlowSetup(f), "--to wp5 -j1 a.txt b.txt c.txt"));
  EXPECT_NE(shown.find("\rzirno: 1 of 3 files\x1b[K"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\r\x1b[Kexit 0"), std::string::npos) << shown;
}

// A terminal without screen codes: the line is drawn over the last one with a
// carriage return and blanks, and no escape sequence at all reaches it.
TEST(UnixProgress, ADumbTerminalGetsTheLineWithCarriageReturnsAlone) {
  UnixFolder f;
  f.Write("big notes.txt", SlowOutline());
  for (const char* term : {"dumb", ""}) {
    SCOPED_TRACE(std::string("TERM=") + term);
    ZirnoSetup setup = SlowSetup(f);
    setup.env["TERM"] = term;
    const std::string shown = Recorded(f, ScriptFor(f, setup, "--to wp5 'big notes.txt'"));
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    const std::size_t line = shown.find("\rzirno: big notes.txt: ");
    ASSERT_NE(line, std::string::npos) << shown;
    EXPECT_NE(shown.find('%', line), std::string::npos) << shown;
    // Cleared with blanks as long as the line, back at its beginning.
    const std::string blanks = "\r" + std::string(std::string("zirno: big notes.txt: 1%").size(), ' ');
    const std::size_t cleared = shown.find(blanks, line);
    ASSERT_NE(cleared, std::string::npos) << shown;
    EXPECT_EQ(shown.find_first_not_of(' ', cleared + 1), shown.find("\rexit 0", cleared)) << shown;
  }
}

TEST(UnixProgress, QuietHidesItAnInputOfUnknownSizeShowsNoneAndAPipeNeverGetsIt) {
  UnixFolder f;
  f.Write("big.txt", SlowOutline());
  const std::string shown = Recorded(f, ScriptFor(f, SlowSetup(f), "-q --to wp5 big.txt"));
  EXPECT_EQ(shown.find("zirno"), std::string::npos) << shown;
  EXPECT_NE(shown.find("exit 0"), std::string::npos) << shown;

  // One input of unknown size, from a pipe: no share to show.
  const std::string stream = Recorded(f, ScriptFor(f, SlowSetup(f), "--to wp5 - -o piped.wp5", "cat big.txt"));
  EXPECT_EQ(stream.find("zirno"), std::string::npos) << stream;
  EXPECT_NE(stream.find("exit 0"), std::string::npos) << stream;

  ZirnoSetup piped = SlowSetup(f);
  piped.captureErrors = true;
  const ProcessResult r = RunZirnoWith({"--to", "wp5", "big.txt"}, piped);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
