// Documents that must stay the file they are: one with a second name (a hard
// link), one in a folder where the user may make no file, one on a disk too
// full for the new document. The document is made whole first and copied in
// only once room for it is reserved: every name shows the new document, or
// the old one byte for byte, never a part; and a run waits for the lock of
// another that copies into the same file, so that two never mix.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "support/other_user.h"
#include "support/small_file_system.h"
#include "support/unix_folder.h"
#include "writer/odt_available.h"

namespace {

const std::string kOld = "the old document, which must survive";

struct Linked {
  const char* format;
  const char* extension;
};

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string OutlineOf(int paragraphs) {
  std::string text = ".HEAD 1  An outline\r\n";
  for (int i = 0; i < paragraphs; ++i)
    text += "\r\nParagraph " + std::to_string(i) + " of the outline, with a few words@** and a note\\ in it.\r\n";
  return text;
}

// Both names keep showing one file, which gets the whole document that a new
// name gets.
TEST(WriteThrough, ADocumentWithASecondNameKeepsBoth) {
  const Linked formats[] = {{"wp42", "wp"}, {"wp5", "wp5"}, {"odt", "odt"}, {"html", "htm"}};
  for (const Linked& l : formats) {
    if (std::string(l.format) == "odt" && !kOdtAvailable) continue;
    SCOPED_TRACE(l.format);
    UnixFolder f;
    f.Write("in.txt", OutlineOf(300));
    const std::string doc = std::string("doc.") + l.extension;
    const std::string fresh = std::string("fresh.") + l.extension;
    f.Write(doc, kOld);
    ASSERT_EQ(link((f / doc).c_str(), (f / "second name").c_str()), 0);
    ASSERT_EQ(f.Run({"in.txt", "-o", fresh}).exitCode, 0);
    const ProcessResult r = f.Run({"in.txt", "-o", doc});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(InodeOf(f / doc), InodeOf(f / "second name"));
    const std::string written = ReadFile(f / doc);
    if (std::string(l.format) == "odt") EXPECT_TRUE(IsOdt(written));
    else EXPECT_TRUE(written == ReadFile(f / fresh)) << "not the whole document";
    EXPECT_TRUE(ReadFile(f / "second name") == written);
    EXPECT_EQ(FolderEntries(f.dir.path), (std::set<std::string>{"in.txt", doc, fresh, "second name"}));
  }
}

// A run that copies into a document waits for one that holds it: here the
// test holds it, and the old document stays whole until it lets go.
TEST(WriteThrough, TheCopyWaitsForTheDocumentsLock) {
  UnixFolder f;
  f.Write("in.txt", OutlineOf(300));
  f.Write("doc.wp5", kOld);
  ASSERT_EQ(link((f / "doc.wp5").c_str(), (f / "second name").c_str()), 0);
  const int held = open((f / "doc.wp5").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // A signal while the run waits ends it at once, and the copy never begins.
  RunningZirno signalled = StartZirno({"in.txt", "-o", "doc.wp5"}, f.Setup());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(signalled.pid, SIGTERM);
  EXPECT_EQ(WaitForZirno(signalled).exitCode, 128 + SIGTERM);
  EXPECT_EQ(ReadFile(f / "doc.wp5"), kOld);

  RunningZirno run = StartZirno({"in.txt", "-o", "doc.wp5"}, f.Setup());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(run.pid, nullptr, WNOHANG), 0) << "the run did not wait";
  EXPECT_EQ(ReadFile(f / "doc.wp5"), kOld);
  EXPECT_EQ(FolderEntries(f.dir.path), (std::set<std::string>{"in.txt", "doc.wp5", "second name"}));
  close(held);
  const ProcessResult r = WaitForZirno(run);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(IsWp5(ReadFile(f / "doc.wp5")));
}

// A folder of another user's that the user may not write: an existing
// document the user may write is replaced in place; a stop keeps it.
TEST(WriteThrough, AnotherUsersReadOnlyFolder) {
  const OtherUser other = ThrowawayUser();
  if (!other.missing.empty()) GTEST_SKIP() << other.missing;
  UnixFolder f;
  f.Write("in.txt", OutlineOf(300));
  // A footnote that never closes its line: a stop after the document began.
  f.Write("bad.txt", OutlineOf(300) + "\r\nsee@** a @** b\r\nnever reached\r\n");
  f.Write("spool/x", "");
  f.Write("locked/doc.wp5", kOld);
  for (const char* path : {"spool", "locked", "locked/doc.wp5"})
    ASSERT_EQ(chown((f / path).c_str(), other.uid, other.gid), 0);
  ASSERT_EQ(chmod((f / "locked").c_str(), 0555), 0);
  ASSERT_EQ(chmod(f.dir.path.c_str(), 0755), 0);
  ZirnoSetup setup = f.Setup();
  setup.program = kSetpriv;
  setup.env["TMPDIR"] = f / "spool";
  const ino_t before = InodeOf(f / "locked/doc.wp5");

  const ProcessResult stopped = RunZirnoWith(AsUser(other, {"bad.txt", "-o", "locked/doc.wp5"}), setup);
  EXPECT_EQ(stopped.exitCode, 1) << stopped.err;
  EXPECT_TRUE(ReadFile(f / "locked/doc.wp5") == kOld) << "the old document changed";

  const ProcessResult done = RunZirnoWith(AsUser(other, {"in.txt", "-o", "locked/doc.wp5"}), setup);
  EXPECT_EQ(done.exitCode, 0) << done.err;
  EXPECT_TRUE(IsWp5(ReadFile(f / "locked/doc.wp5")));
  EXPECT_EQ(InodeOf(f / "locked/doc.wp5"), before);
  EXPECT_EQ(FolderEntries(f / "locked"), std::set<std::string>{"doc.wp5"});
  EXPECT_EQ(FolderEntries(f / "spool"), std::set<std::string>{"x"});
}

// The new document needs more room than the disk has: the copy never
// begins, and both faces report the full disk as they always have. 9 KB of
// accented letters pass the DOS face's free-space check but grow to 36 KB of
// character codes in 5.0.
TEST(WriteThrough, AFullDiskKeepsTheOldDocumentByteForByte) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  SmallFileSystem small;
  ASSERT_TRUE(small.mounted);
  std::string outline = ".HEAD 1  Full\r\n";
  for (int i = 0; i < 90; ++i) outline += "\r\n" + std::string(100, '\x82') + "\r\n";
  UnixFolder f;
  f.Write("in.txt", outline);
  WriteFile(small.dir / "doc.wp5", kOld);
  ASSERT_EQ(link((small.dir / "doc.wp5").c_str(), (small.dir / "DOC.WP").c_str()), 0);

  const ProcessResult unix = f.Run({"in.txt", "-o", small.dir / "doc.wp5"});
  EXPECT_EQ(unix.exitCode, 1);
  EXPECT_EQ(unix.err, "zirno: " + small.dir / "doc.wp5" + ": No space left on device\n");

  const ProcessResult dos = RunZirno({"1", "IN.TXT", "D:\\DOC.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "",
                                     {{"ZIRNO_DRIVE_C", f.dir.path}, {"ZIRNO_DRIVE_D", small.dir.path}}, f.dir.path);
  EXPECT_EQ(dos.exitCode, 101);
  EXPECT_NE(dos.out.find("\n\aUnrecognized error. Aborting.\nError code is 101\n"), std::string::npos) << dos.out;

  EXPECT_TRUE(ReadFile(small.dir / "doc.wp5") == kOld) << "the old document changed";
  EXPECT_EQ(InodeOf(small.dir / "doc.wp5"), InodeOf(small.dir / "DOC.WP"));
  EXPECT_EQ(FolderEntries(small.dir.path), (std::set<std::string>{"doc.wp5", "DOC.WP"}));
}

}  // namespace
