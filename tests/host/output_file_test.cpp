// Documents written whole, on real folders, links, devices and FIFOs: a new
// or replaced document appears only once committed, every other end leaves
// the target as it was, links stay links, and what is no regular file gets
// the whole document copied in at the end.
#include "host/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "host/run_end.h"
#include "support/failure_of.h"
#include "support/process_runner.h"

namespace {

// A snapshot of one name in a folder. Comparing inodes from before and after tells a file that was
// replaced from one that was written in place; the defaults stand for a name that could not be
// looked up.
struct Status {
  bool exists = false;
  bool link = false;
  mode_t mode = 0;
  ino_t inode = 0;
};

Status StatusOf(const std::string& path) {
  struct stat st;
  // Uses lstat and not stat, so a link is reported as itself and not as the file it leads to.
  if (lstat(path.c_str(), &st) != 0) return {};
  // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits, so
  // a regular file can be compared with plain 0644.
  return {true, S_ISLNK(st.st_mode), st.st_mode & 07777, st.st_ino};
}

void Write(ByteFile& f, const std::string& bytes) { WriteBlock(f, bytes.data(), bytes.size()); }

// Opens, begins and writes; the document is then ready to be committed.
ByteFile Written(const std::string& path, const std::string& bytes) {
  ByteFile f;
  OutputProblem problem;
  EXPECT_TRUE(OpenOutput(f, path, problem)) << path << ": " << problem.failure;
  BeginOutput(f);
  Write(f, bytes);
  return f;
}

TEST(OutputFile, ANewDocumentAppearsOnlyWhenCommitted) {
  TempDir dir;
  // The umask is fixed while the file is made because the mode checked at the end depends on it:
  // 0666 without the bits of 022 is 0644. It belongs to the whole process, so it is put back
  // straight after.
  const mode_t old = umask(022);
  ByteFile f = Written(dir / "new.wp", "abc");
  umask(old);
  // The new document has no name until it is complete.
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{});
  CommitOutput(f);
  EXPECT_FALSE(f.open);
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"new.wp"});
  EXPECT_EQ(ReadFile(dir / "new.wp"), "abc");
  EXPECT_EQ(StatusOf(dir / "new.wp").mode, 0644u);
}

// A second run may make the same name while this one writes: the document
// completed last takes the name, as a rename gives it.
TEST(OutputFile, ANewDocumentReplacesOneThatAppearedMeanwhile) {
  TempDir dir;
  ByteFile f = Written(dir / "new.wp", "abc");
  // Has to come after Written: the name was free when the output was opened, so f is handled as a
  // new document and meets the other file first at the commit.
  WriteFile(dir / "new.wp", "another run's");
  CommitOutput(f);
  EXPECT_EQ(ReadFile(dir / "new.wp"), "abc");
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"new.wp"});
}

// The old document gets 0640, which the usual umask of 022 would not produce, so finding it
// afterwards shows that the bits were carried over from the old file.
TEST(OutputFile, AReplacedDocumentKeepsItsPermissionBits) {
  TempDir dir;
  WriteFile(dir / "old.wp", "old");
  chmod((dir / "old.wp").c_str(), 0640);
  const Status before = StatusOf(dir / "old.wp");
  ByteFile f = Written(dir / "old.wp", "new");
  // The new bytes are already written, yet a reader of the name still gets the whole old document.
  EXPECT_EQ(ReadFile(dir / "old.wp"), "old");
  // Meanwhile the new document has a name of its own, which says what it is.
  const std::set<std::string> during = FolderEntries(dir.path);
  ASSERT_EQ(during.size(), 2u);
  // The set is sorted and '.' comes before 'o', so the first entry is the unfinished file and the
  // second is old.wp.
  const std::string unfinished = *during.begin();
  // With a start position of 0, rfind can match only at the very beginning, which makes this a
  // test for a prefix.
  EXPECT_EQ(unfinished.rfind(".old.wp.zirno-unfinished-", 0), 0u) << unfinished;
  // Exactly six more characters follow the prefix: 25 and 6 make 31 for old.wp.
  EXPECT_EQ(unfinished.size(), std::string(".old.wp.zirno-unfinished-").size() + 6);
  CommitOutput(f);
  EXPECT_EQ(ReadFile(dir / "old.wp"), "new");
  const Status after = StatusOf(dir / "old.wp");
  EXPECT_EQ(after.mode, 0640u);
  // Old and new file existed side by side before the commit, so they cannot share an inode number;
  // an equal one would mean the old file was overwritten.
  EXPECT_NE(after.inode, before.inode) << "written in place, not replaced";
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"old.wp"});
}

// Every end but the commit: what stays under the name, for a new and for an
// existing document.
TEST(OutputFile, OtherEndsLeaveTheTargetAsItWasButForAFailedNewPrefix) {
  enum class End { AbandonBeforeBegin, AbandonAfterWriting, FailBeforeBegin, FailKeeping, FailDropping };
  struct Case {
    const char* name;
    End end;
    bool existing;
    const char* left;  // nullptr: no file
  };
  const Case cases[] = {
      {"new, abandoned before it began", End::AbandonBeforeBegin, false, nullptr},
      {"new, abandoned after writing", End::AbandonAfterWriting, false, nullptr},
      {"new, failed before it began", End::FailBeforeBegin, false, nullptr},
      {"new, failed, a prefix that opens", End::FailKeeping, false, "prefix"},
      {"new, failed, a prefix that does not open", End::FailDropping, false, nullptr},
      {"existing, abandoned before it began", End::AbandonBeforeBegin, true, "old"},
      {"existing, abandoned after writing", End::AbandonAfterWriting, true, "old"},
      {"existing, failed, a prefix that opens", End::FailKeeping, true, "old"},
      {"existing, failed, a prefix that does not open", End::FailDropping, true, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.existing) WriteFile(dir / "doc.wp", "old");
    ByteFile f;
    OutputProblem problem;
    ASSERT_TRUE(OpenOutput(f, dir / "doc.wp", problem));
    if (c.end != End::AbandonBeforeBegin && c.end != End::FailBeforeBegin) {
      BeginOutput(f);
      Write(f, "prefix");
    }
    if (c.end == End::AbandonBeforeBegin || c.end == End::AbandonAfterWriting) AbandonOutput(f);
    else SettleFailedOutput(f, c.end != End::FailDropping);
    EXPECT_FALSE(f.open);
    if (c.left) {
      EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"doc.wp"});
      EXPECT_EQ(ReadFile(dir / "doc.wp"), c.left);
    } else {
      EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{});
    }
  }
}

// True asks for the prefix to be kept under the document's name, but another run has taken that
// name since the open. A failed prefix gives way to it, whereas a committed document would replace
// it.
TEST(OutputFile, AFailedRunLeavesADocumentThatAppearedMeanwhile) {
  TempDir dir;
  ByteFile f = Written(dir / "doc.wp", "prefix");
  WriteFile(dir / "doc.wp", "another run's document");
  SettleFailedOutput(f, true);
  EXPECT_EQ(ReadFile(dir / "doc.wp"), "another run's document");
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"doc.wp"});
}

// Both outputs are open on one target at once, so each needs an unfinished file of its own. The
// second text is shorter, 10 bytes against 34, so any remains of the first would show behind it.
TEST(OutputFile, TheLastOfTwoDocumentsCommittedIsTheWholeOfIt) {
  TempDir dir;
  WriteFile(dir / "doc.wp", "old");
  ByteFile first = Written(dir / "doc.wp", "the first document, the longer one");
  ByteFile second = Written(dir / "doc.wp", "the second");
  CommitOutput(first);
  EXPECT_EQ(ReadFile(dir / "doc.wp"), "the first document, the longer one");
  CommitOutput(second);
  EXPECT_EQ(ReadFile(dir / "doc.wp"), "the second");
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"doc.wp"});
}

TEST(OutputFile, ALinkStaysALinkAndItsTargetIsReplaced) {
  struct Case {
    const char* name;
    std::string link;     // what out.wp holds
    std::string replaced; // the file that gets the document, below the folder
  };
  const Case cases[] = {
      {"relative", "real.wp", "real.wp"},
      {"absolute", "", "real.wp"},  // the folder's own path, filled in below
      {"a link to a link", "hop.wp", "real.wp"},
      {"into another folder", "other/real.wp", "other/real.wp"},
      {"to a file not there yet", "later.wp", "later.wp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::create_directory(dir / "other");
    // For later.wp nothing is made, so out.wp points to a missing file and the commit has to
    // create it where the link leads.
    if (c.replaced != "later.wp") WriteFile(dir / c.replaced, "old");
    // Made in every case though one case uses it; symlink does not ask whether its target exists.
    ASSERT_EQ(symlink("real.wp", (dir / "hop.wp").c_str()), 0);
    // A relative link is resolved from the folder that holds it, so the working directory of the
    // test does not matter. The empty string of the "absolute" case becomes the full path here.
    const std::string link = c.link.empty() ? dir / "real.wp" : c.link;
    ASSERT_EQ(symlink(link.c_str(), (dir / "out.wp").c_str()), 0);
    // Both listings are taken when the setup is complete, so whatever differs later comes from
    // writing the document.
    const std::set<std::string> before = FolderEntries(dir.path);
    const std::set<std::string> otherBefore = FolderEntries(dir / "other");

    ByteFile f = Written(dir / "out.wp", "new");
    CommitOutput(f);
    EXPECT_TRUE(StatusOf(dir / "out.wp").link);
    EXPECT_EQ(std::filesystem::read_symlink(dir / "out.wp"), link);
    EXPECT_EQ(ReadFile(dir / c.replaced), "new");
    std::set<std::string> expected = before;
    // The one name that may be added is the target that was missing; in the other cases the
    // listing must be unchanged.
    if (c.replaced == "later.wp") expected.insert("later.wp");
    EXPECT_EQ(FolderEntries(dir.path), expected);
    EXPECT_EQ(FolderEntries(dir / "other"), otherBefore);
  }
}

TEST(OutputFile, RefusedTargetsAreLeftAsTheyWere) {
  struct Case {
    const char* name;
    const char* path;
    int failure;
  };
  const Case cases[] = {
      {"read-only, even for root", "locked.wp", 5},
      {"a folder", "folder", 5},
      {"in a folder not there", "none/doc.wp", 2},
      {"a link that leads to itself", "loop.wp", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir / "locked.wp", "keep");
    chmod((dir / "locked.wp").c_str(), 0444);
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(symlink("loop.wp", (dir / "loop.wp").c_str()), 0);
    const std::set<std::string> before = FolderEntries(dir.path);
    ByteFile f;
    OutputProblem problem;
    EXPECT_FALSE(OpenOutput(f, dir / c.path, problem));
    EXPECT_EQ(problem.failure, c.failure);
    EXPECT_FALSE(f.open);
    EXPECT_EQ(FolderEntries(dir.path), before);
    EXPECT_EQ(ReadFile(dir / "locked.wp"), "keep");
  }
}

TEST(OutputFile, ADeviceIsWrittenThroughItself) {
  ByteFile f = Written("/dev/null", "text");
  EXPECT_EQ(f.way, OutputWay::Through);
  EXPECT_TRUE(f.unfinished.empty());
  CommitOutput(f);
  EXPECT_FALSE(f.open);

  // A full one, through a link that stays.
  TempDir dir;
  ASSERT_EQ(symlink("/dev/full", (dir / "out.wp").c_str()), 0);
  f = Written(dir / "out.wp", "");
  EXPECT_EQ(f.way, OutputWay::Through);
  char block[512] = {};
  WriteBlock(f, block, sizeof block);
  EXPECT_EQ(FailureOf([&] { CommitOutput(f); }), 101);
  EXPECT_FALSE(f.open);
  EXPECT_TRUE(StatusOf(dir / "out.wp").link);
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"out.wp"});
}

// Opening a FIFO for writing waits until someone opens it for reading, so the reader runs in a
// thread started first. Its ReadFile ends once CommitOutput closes the writing side, and the
// string may be looked at only after the join.
TEST(OutputFile, AFifoIsWrittenThroughItself) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::string read;
  std::thread reader([&] { read = ReadFile(dir / "pipe"); });
  ByteFile f = Written(dir / "pipe", "through the pipe");
  CommitOutput(f);
  reader.join();
  EXPECT_EQ(read, "through the pipe");
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"pipe"});
}

// In a sticky folder (/tmp) only the file's owner may rename over it: anyone
// else who may write the file writes it through itself.
TEST(OutputFile, AnotherUsersFileInAStickyFolderIsWrittenThroughItself) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to make";
  TempDir dir;
  ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
  WriteFile(dir / "shared.wp", "old document");
  ASSERT_EQ(chmod((dir / "shared.wp").c_str(), 0666), 0);
  const Status before = StatusOf(dir / "shared.wp");
  pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // The document is made whole where this user may make files.
    setenv("TMPDIR", dir.path.c_str(), 1);
    ByteFile f;
    OutputProblem problem;
    if (!OpenOutput(f, dir / "shared.wp", problem) || f.way != OutputWay::Through) _exit(3);
    BeginOutput(f);
    WriteBlock(f, "new", 3);
    CommitOutput(f);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(dir / "shared.wp"), "new");
  EXPECT_EQ(StatusOf(dir / "shared.wp").inode, before.inode);
  EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"shared.wp"});
}

// FOLDER is matched to the existing Folder without regard to case, while New.wp matches nothing
// and so keeps the spelling it was given. A file from CreateByteFile goes through the same begin,
// write and commit as one from OpenOutput.
TEST(OutputFile, ADosNameMakesItsNewFileSpelledAsGiven) {
  TempDir dir;
  std::filesystem::create_directory(dir / "Folder");
  Drives drives;
  drives.folder['C' - 'A'] = dir.path;
  ByteFile f;
  int failure = 0;
  ASSERT_TRUE(CreateByteFile(f, drives, "C:\\FOLDER\\New.wp", failure));
  BeginOutput(f);
  Write(f, "abc");
  CommitOutput(f);
  EXPECT_EQ(FolderEntries(dir / "Folder"), std::set<std::string>{"New.wp"});
  EXPECT_EQ(ReadFile(dir / "Folder/New.wp"), "abc");
}

}  // namespace
