// The program with its standard streams closed, its console writes failing or
// a file-size limit: the document and the exit code are those of a normal
// run, and a limit that is reached is a failure with its number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

const std::vector<std::string> kConversion = {"1", "GUIDE.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"};
const std::vector<std::string> kPcoCopy = {"2", "SMALL.PCO", "OUT.PCO"};

std::string SmallPco() {
  std::string pco = PcoFile(300, 0x90, 0x120);
  pco[0xA0] = '\x0F';
  pco[0xB0] = '\x10';
  return pco;
}

// The example outline and a .PCO file in a folder of their own, drive C.
struct Folder {
  TempDir c;
  Folder() {
    WriteFile(c / "guide.txt", ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/examples/guide.txt"));
    WriteFile(c / "small.pco", SmallPco());
  }
  ProcessResult Run(const std::vector<std::string>& args, ZirnoSetup setup = {}) const {
    setup.env["ZIRNO_DRIVE_C"] = c.path;
    setup.cwd = c.path;
    return RunZirnoWith(args, setup);
  }
  std::string Output(const std::vector<std::string>& args) const {
    const std::string& name = args[2];
    return FileExists(c / name) ? ReadFile(c / name) : "(none)";
  }
};

struct StreamCase {
  const char* what;
  std::vector<std::string> args;
};

const StreamCase kRuns[] = {{"conversion", kConversion}, {"run mode 2", kPcoCopy}};

TEST(StandardStreams, ClosedInputAndOutputGiveTheDocumentOfANormalRun) {
  for (const StreamCase& c : kRuns) {
    SCOPED_TRACE(c.what);
    Folder normal;
    ASSERT_EQ(normal.Run(c.args).exitCode, 0);
    Folder closed;
    ZirnoSetup setup;
    setup.closeInput = true;
    setup.closeOutput = true;
    EXPECT_EQ(closed.Run(c.args, setup).exitCode, 0);
    EXPECT_EQ(Difference(closed.Output(c.args), normal.Output(c.args)), "");
  }
}

TEST(StandardStreams, ClosedInputIsTheEndOfInputAtTheFirstQuestion) {
  Folder f;
  const std::string outline = ReadFile(f.c / "guide.txt");
  ZirnoSetup setup;
  setup.closeInput = true;
  ProcessResult r = f.Run({"1", "GUIDE.TXT", "OUT.WP"}, setup);
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_NE(r.out.find("than an outline heading?\n Answer Y,N : ^C\n"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(f.c / "guide.txt"), outline);
  const std::string output = f.Output({"1", "GUIDE.TXT", "OUT.WP"});
  EXPECT_TRUE(output == "" || output == "(none)") << output;
}

// Answers read ahead in a block but not taken stay in a file given as
// standard input, for the command after this one.
TEST(StandardStreams, AnswersFromAFileLeaveTheRestForTheNextCommand) {
  Folder f;
  WriteFile(f.c / "answers", "n\nREST OF THE INPUT\n");
  const ProcessResult r = RunTool({"sh", "-c",
                                   "cd '" + f.c.path + "' && (ZIRNO_PAUSE_MS=0 ZIRNO_DRIVE_C=. '" + ZIRNO_BINARY +
                                       "' 1 GUIDE.TXT OUT.WP /IH=N /ST=1 /SH=1 >/dev/null; echo \"exit $?\"; cat) < answers"});
  EXPECT_EQ(r.out, "exit 0\n\nREST OF THE INPUT\n");
}

// A console that cannot be written to: a full disk, a reader gone away.
struct BrokenConsole {
  const char* what;
  int fd = -1;
  int other = -1;
  explicit BrokenConsole(bool fullDisk) : what(fullDisk ? "/dev/full" : "closed pipe") {
    if (fullDisk) {
      fd = open("/dev/full", O_WRONLY);
      return;
    }
    int ends[2];
    if (pipe(ends) != 0) return;
    close(ends[0]);
    fd = ends[1];
  }
  ~BrokenConsole() {
    if (fd >= 0) close(fd);
  }
};

TEST(StandardStreams, FailingConsoleWritesChangeNeitherDocumentNorExitCode) {
  for (bool fullDisk : {true, false}) {
    for (const StreamCase& c : kRuns) {
      BrokenConsole console(fullDisk);
      ASSERT_GE(console.fd, 0);
      SCOPED_TRACE(std::string(c.what) + " on " + console.what);
      Folder normal;
      ASSERT_EQ(normal.Run(c.args).exitCode, 0);
      Folder broken;
      ZirnoSetup setup;
      setup.outputFd = console.fd;
      EXPECT_EQ(broken.Run(c.args, setup).exitCode, 0);
      EXPECT_EQ(Difference(broken.Output(c.args), normal.Output(c.args)), "");
    }
  }
  // A refused run keeps its code too.
  BrokenConsole console(true);
  ZirnoSetup setup;
  setup.outputFd = console.fd;
  EXPECT_EQ(Folder().Run({"1", "MISSING.TXT", "OUT.WP"}, setup).exitCode, 3);
}

TEST(FileSizeLimit, IsAFullDiskWithCode101AndKeepsWhatFitted) {
  Folder f;
  std::string outline = ".HEAD 1  Limit\r\n";
  for (int i = 0; i < 400; ++i) outline += "\r\nA paragraph of plain text that fills the document up line by line.\r\n";
  WriteFile(f.c / "big.txt", outline);
  const std::vector<std::string> args = {"1", "BIG.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"};
  // The same run without a limit gives the whole document.
  Folder unlimited;
  WriteFile(unlimited.c / "big.txt", outline);
  ASSERT_EQ(unlimited.Run(args).exitCode, 0);
  const std::string whole = unlimited.Output(args);
  constexpr long kLimit = 16384;
  ASSERT_GT(whole.size(), static_cast<std::size_t>(kLimit));

  ZirnoSetup setup;
  setup.fileSizeLimit = kLimit;
  ProcessResult r = f.Run(args, setup);
  EXPECT_EQ(r.exitCode, 101);
  EXPECT_NE(r.out.find("\n\aUnrecognized error. Aborting.\nError code is 101\n"), std::string::npos) << r.out;
  const std::string written = ReadFile(f.c / "OUT.WP");
  EXPECT_EQ(written.size(), static_cast<std::size_t>(kLimit));
  EXPECT_EQ(Difference(written, whole.substr(0, written.size())), "");
}

}  // namespace
