// A long document's text is compressed on helper threads: the package is
// the same, byte for byte, on one processor and on all, in one process and
// side by side, whether the run ends or stops (where a stop leaves it), and
// unzip finds it whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "host/worker_processes.h"
#include "support/process_runner.h"

namespace {

// Paragraphs whose XML runs to several of the compressor's blocks, with
// notes, marks and headings; stop adds a footnote that never ends.
std::string LongOutline(bool stop) {
  std::string text = ".HEAD 1  Spread over the cores\r\n";
  for (int i = 0; text.size() < 3'000'000; ++i) {
    if (i % 40 == 0) text += ".HEAD 2  Section " + std::to_string(i) + "\r\n";
    text += "\r\nText with \xF4underlined\xF5 and \x9D" "bold\x9C words, a note@** of paragraph " + std::to_string(i) +
            "\\ and \x82 accents,\r\nover a second line " + std::to_string(i * 7919 % 1000) + ".\r\n";
  }
  if (stop) text += "\r\nA note@** that@** never ends\r\n";
  return text;
}

struct WayToRun {
  const char* name;
  bool dosFace;
  std::vector<std::string> prefix;  // what starts the program
  std::vector<std::string> args;    // the conversion, with OUT in place of the output's name
};

// The run in dir, the outline IN.TXT and the document output there.
ProcessResult RunIn(const WayToRun& run, const TempDir& dir, const std::string& output) {
  std::vector<std::string> args;
  if (!run.prefix.empty()) args.insert(args.end(), run.prefix.begin() + 1, run.prefix.end());
  if (!run.prefix.empty()) args.push_back(ZIRNO_BINARY);
  for (const std::string& a : run.args) args.push_back(a == "IN" ? "IN.TXT" : a == "OUT" ? output : a);
  return RunProgramFile(run.prefix.empty() ? ZIRNO_BINARY : run.prefix[0], args, "", {}, dir.path);
}

TEST(OdtCores, TheSamePackageOnOneProcessorAndOnAllInOneProcessAndSideBySide) {
  const std::vector<std::string> dos = {"1", "IN", "OUT", "/TI=N", "/IH=N", "/ST=1"};
  const std::vector<std::string> unix1 = {"-q", "--title=no", "--text-spacing=1", "--jobs=1", "IN", "-o", "OUT"};
  const std::vector<std::string> unix4 = {"-q", "--title=no", "--text-spacing=1", "--jobs=4", "IN", "-o", "OUT"};
  const std::vector<WayToRun> runs = {
      {"the DOS face on every processor", true, {}, dos},
      {"the DOS face on one processor", true, {"/usr/bin/taskset", "-c", "0"}, dos},
      {"the Unix face, --jobs=1", false, {}, unix1},
      {"the Unix face, --jobs=4", false, {}, unix4},
      {"the Unix face on one processor", false, {"/usr/bin/taskset", "-c", "0"}, unix4},
  };
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "a run that stops" : "a run that ends");
    TempDir dir;
    WriteFile(dir / "IN.TXT", LongOutline(stop));
    std::map<bool, std::string> first;  // by face
    for (const WayToRun& run : runs) {
      SCOPED_TRACE(run.name);
      const std::string output = run.dosFace ? "DOS.ODT" : "unix.odt";
      const ProcessResult r = RunIn(run, dir, output);
      EXPECT_EQ(r.exitCode, stop ? (run.dosFace ? 3 : 1) : 0) << r.out;
      // The Unix face leaves no part of a document.
      if (stop && !run.dosFace) {
        EXPECT_FALSE(FileExists(dir / output));
        continue;
      }
      const std::string package = ReadFile(dir / output);
      ASSERT_FALSE(package.empty());
      if (!first.count(run.dosFace)) {
        first[run.dosFace] = package;
        EXPECT_EQ(PackageProblem(dir / output), "");
        EXPECT_GT(PackagePart(dir / output, "content.xml").size(), 4'000'000u) << "the text makes too few blocks";
      }
      EXPECT_TRUE(package == first[run.dosFace]) << "the package differs";
    }
  }
}

// Side by side, each process compresses with its share of the processors:
// every package is the one a single run of its outline makes on one core
// (each in a folder of its own, since a package names its outline).
TEST(OdtCores, FilesSideBySideGetTheSinglePackage) {
  TempDir dir;
  TempDir alone;
  std::vector<std::string> args = {ZIRNO_BINARY, "-q", "--title=no", "--jobs=3", "--to=odt"};
  for (const char* name : {"a", "b", "c"}) {
    const std::string outline = std::string(name) + ".txt";
    WriteFile(dir / outline, LongOutline(false));
    WriteFile(alone / outline, LongOutline(false));
    args.push_back(dir / outline);
    ASSERT_EQ(RunTool({"taskset", "-c", "0", ZIRNO_BINARY, "-q", "--title=no", "--to=odt", alone / outline}).exitCode, 0);
  }
  ASSERT_EQ(RunTool(args).exitCode, 0);
  for (const char* name : {"a", "b", "c"}) {
    const std::string package = std::string(name) + ".odt";
    EXPECT_TRUE(ReadFile(dir / package) == ReadFile(alone / package)) << name;
  }
}

// The most threads the run had at once, looked at in /proc while it runs.
int MostThreads(const std::vector<std::string>& args, const TempDir& dir) {
  ZirnoSetup setup;
  setup.cwd = dir.path;
  RunningZirno run = StartZirno(args, setup);
  const std::string tasks = "/proc/" + std::to_string(run.pid) + "/task";
  int most = 0;
  for (siginfo_t info{}; waitid(P_PID, static_cast<id_t>(run.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                         info.si_pid == 0;) {
    std::error_code error;
    const auto count = std::distance(std::filesystem::directory_iterator(tasks, error), {});
    if (!error) most = std::max(most, static_cast<int>(count));
  }
  EXPECT_EQ(WaitForZirno(run).exitCode, 0);
  return most;
}

// --jobs bounds the threads: one for --jobs=1, the text compressed in line;
// for --jobs=3 the converting thread and two helpers at most.
TEST(OdtCores, JobsBoundTheThreadsOfARun) {
  TempDir dir;
  WriteFile(dir / "in.txt", LongOutline(false) + LongOutline(false) + LongOutline(false));
  EXPECT_EQ(MostThreads({"-q", "--jobs=1", "in.txt", "-o", "one.odt"}, dir), 1);
  const int three = MostThreads({"-q", "--jobs=3", "in.txt", "-o", "three.odt"}, dir);
  EXPECT_LE(three, 3);
  if (ProcessorCount() >= 3) {
    EXPECT_GE(three, 2) << "no helper thread compressed the text";
  }
  EXPECT_TRUE(ReadFile(dir / "one.odt") == ReadFile(dir / "three.odt"));
}

}  // namespace
