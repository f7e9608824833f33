// The host's temporary folder ($TMPDIR) serves a document for standard
// output, a package's parts and a document written through: when it fails,
// the Unix face's message names it and the host's own cause, and the
// document's old content stays. And a new document's temporary file needs
// no /proc to stay nameless, so that SIGKILL leaves nothing there either.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "support/fault_shim.h"
#include "support/small_file_system.h"
#include "support/unix_folder.h"
#include "writer/odt_available.h"

namespace {

const std::string kOld = "the old document, which must survive";

std::string LargeOutline() {
  std::string text = ".HEAD 1  A large outline\r\n";
  for (int i = 0; text.size() < 2'000'000; ++i)
    text += "\r\nParagraph " + std::to_string(i) + " with words@** and a note\\ at its foot.\r\n";
  return text;
}

// Words of random letters, which compress so little that a package sets its
// text aside.
std::string RandomWordsOutline() {
  std::mt19937 random(28);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::string text = ".HEAD 1  Random words\r\n\r\n";
  while (text.size() < 1'000'000) {
    for (int i = 0; i < 60; ++i) text += static_cast<char>(letter(random));
    text += "\r\n";
  }
  return text;
}

enum class Broken { Missing, LinkLoop, ReadOnlyMount, Full };

struct TemporaryCase {
  const char* name;
  Broken broken;
  const char* cause;  // the host's text for it
};

void PrintTo(const TemporaryCase& c, std::ostream* os) { *os << c.name; }

class BrokenTemporaryFolder : public testing::TestWithParam<TemporaryCase> {
 protected:
  UnixFolder f_;
  std::string tmp_ = f_ / "tmp";
  bool mounted_ = false;

  // Makes the temporary folder fail as the case has it; false to skip.
  bool Break(const TemporaryCase& c) {
    if (c.broken == Broken::LinkLoop) return symlink("tmp", tmp_.c_str()) == 0;
    if (c.broken == Broken::Missing) return true;
    if (geteuid() != 0) return false;
    f_.Write("tmp/x", "");
    const char* options = c.broken == Broken::Full ? "size=16k" : "size=1m";
    const unsigned long flags = c.broken == Broken::ReadOnlyMount ? MS_RDONLY : 0;
    mounted_ = mount("tmpfs", tmp_.c_str(), "tmpfs", flags, options) == 0;
    return mounted_;
  }
  void TearDown() override {
    if (mounted_) umount(tmp_.c_str());
  }
  ProcessResult Run(const std::vector<std::string>& args) {
    ZirnoSetup setup = f_.Setup();
    setup.env["TMPDIR"] = tmp_;
    return RunZirnoWith(args, setup);
  }
};

// A full folder takes the spool's first bytes: the failure comes as the
// document is written, not as the spool is made.
std::string Expected(const TemporaryCase& c, const std::string& tmp, const std::string& file) {
  const std::string how = c.broken == Broken::Full ? "" : "cannot create: ";
  return "zirno: " + file + ": " + how + "in the temporary folder " + tmp + ": " + c.cause + "\n";
}

TEST_P(BrokenTemporaryFolder, ADocumentForStandardOutput) {
  const TemporaryCase& c = GetParam();
  if (!Break(c)) GTEST_SKIP() << "mounting a file system needs root";
  f_.Write("in.txt", LargeOutline());
  const ProcessResult r = Run({"in.txt", "--to", "wp5", "-o", "-"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Expected(c, tmp_, "standard output"));
}

// The old document has a second name: it is made whole in the temporary
// folder first.
TEST_P(BrokenTemporaryFolder, ADocumentWrittenThrough) {
  const TemporaryCase& c = GetParam();
  if (!Break(c)) GTEST_SKIP() << "mounting a file system needs root";
  f_.Write("in.txt", LargeOutline());
  f_.Write("doc.wp5", kOld);
  ASSERT_EQ(link((f_ / "doc.wp5").c_str(), (f_ / "second.wp5").c_str()), 0);
  const ProcessResult r = Run({"in.txt", "-o", "doc.wp5"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, Expected(c, tmp_, "doc.wp5"));
  EXPECT_EQ(ReadFile(f_ / "doc.wp5"), kOld);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BrokenTemporaryFolder,
    testing::Values(TemporaryCase{"Missing", Broken::Missing, "No such file or directory"},
                    TemporaryCase{"ALinkLoop", Broken::LinkLoop, "Too many levels of symbolic links"},
                    TemporaryCase{"OnAReadOnlyMount", Broken::ReadOnlyMount, "Read-only file system"},
                    TemporaryCase{"Full", Broken::Full, "No space left on device"}),
    [](const testing::TestParamInfo<TemporaryCase>& info) { return std::string(info.param.name); });

// A package keeps its parts in the temporary folder while it is written.
TEST(TemporaryFolder, APackagesPartsNameTheFolder) {
  if (!kOdtAvailable) GTEST_SKIP() << "this build has no OpenDocument";
  UnixFolder f;
  f.Write("in.txt", RandomWordsOutline());
  ZirnoSetup setup = f.Setup();
  setup.env["TMPDIR"] = f / "none";
  const ProcessResult r = RunZirnoWith({"in.txt", "-o", "out.odt"}, setup);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "zirno: out.odt: in the temporary folder " + f / "none" + ": No such file or directory\n");
  EXPECT_EQ(FolderEntries(f.dir.path), (std::set<std::string>{"in.txt"}));
}

// The DOS face tells of an output it cannot open as it always has.
TEST(TemporaryFolder, TheDosFaceKeepsItsMessage) {
  TempDir dir;
  WriteFile(dir / "in.txt", LargeOutline());
  WriteFile(dir / "OUT.WP", kOld);
  ASSERT_EQ(link((dir / "OUT.WP").c_str(), (dir / "second.wp").c_str()), 0);
  const ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"}, "",
                                   {{"ZIRNO_DRIVE_C", dir.path}, {"TMPDIR", dir / "none"}}, dir.path);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.out.find("\aCannot create output file. Disk probably full.\n"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(dir / "OUT.WP"), kOld);
}

// Where the kernel links no descriptor itself and /proc names none, a new
// document is copied to a named temporary file at its end, which then takes
// the document's name.
TEST(NamelessDocuments, WithoutAnyWayToLinkThemAreCopiedAtTheEnd) {
  UnixFolder f;
  f.Write("in.txt", LargeOutline());
  ASSERT_EQ(f.Run({"in.txt", "-o", "fresh.wp5"}).exitCode, 0);
  Fault unlinkable;
  unlinkable.call = "linkat";
  unlinkable.at = 1;
  unlinkable.all = true;
  unlinkable.error = ENOENT;
  unlinkable.path = "doc.wp5";
  ZirnoSetup setup = FaultSetup(unlinkable, f.dir.path, f.dir.path);
  setup.captureErrors = true;
  setup.env["XDG_CONFIG_HOME"] = f / ".config";
  const ProcessResult r = RunZirnoWith({"in.txt", "-o", "doc.wp5"}, setup);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(ReadFile(f / "doc.wp5") == ReadFile(f / "fresh.wp5")) << "not the whole document";
  EXPECT_EQ(FolderEntries(f.dir.path), (std::set<std::string>{"in.txt", "fresh.wp5", "doc.wp5"}));
}

// /proc hidden in a mount namespace of the run's own: the run is made, and
// SIGKILL in its middle leaves nothing.
TEST(NamelessDocuments, NeedNoProc) {
  if (geteuid() != 0) GTEST_SKIP() << "hiding /proc needs root";
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers read their options and check for leaks through /proc";
#endif
  UnixFolder f;
  const std::string outline = LargeOutline();
  ZirnoSetup setup = f.Setup();
  setup.program = "/usr/bin/unshare";
  const std::vector<std::string> hidden = {"--mount", "--propagation", "private", "/bin/sh", "-c",
                                           "mount -t tmpfs none /proc && exec \"$0\" \"$@\"", ZIRNO_BINARY,
                                           "-", "--to", "wp5", "-o", "doc.wp5"};
  setup.input = outline;
  const ProcessResult done = RunZirnoWith(hidden, setup);
  EXPECT_EQ(done.exitCode, 0) << done.err;
  EXPECT_TRUE(IsWp5(ReadFile(f / "doc.wp5")));
  std::filesystem::remove(f / "doc.wp5");

  int feed[2];
  ASSERT_EQ(pipe2(feed, O_CLOEXEC), 0);
  setup.input.clear();
  setup.inputFd = feed[0];
  RunningZirno run = StartZirno(hidden, setup);
  close(feed[0]);
  const std::size_t half = outline.size() / 2;
  ASSERT_EQ(write(feed[1], outline.data(), half), static_cast<ssize_t>(half));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(run.pid, SIGKILL);
  close(feed[1]);
  EXPECT_EQ(WaitForZirno(run).exitCode, 128 + SIGKILL);
  EXPECT_EQ(FolderEntries(f.dir.path), std::set<std::string>{});
}

}  // namespace
