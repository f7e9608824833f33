// DOS names against a small folder tree: case-blind lookup, lower-case
// creation, ".." kept inside the drive, current directories and free space.
#include "host/drives.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "support/process_runner.h"

namespace {

struct NameCase {
  const char* dosName;
  const char* hostPath;  // below root; "" for the root itself
  int failure;
};

struct DriveTree : ::testing::Test {
  TempDir tmp;
  std::string root;
  Drives drives;

  void SetUp() override {
    root = std::filesystem::canonical(tmp.path).string();
    std::filesystem::create_directories(root + "/Work/Deep");
    std::filesystem::create_directories(root + "/sub");
    WriteFile(root + "/Work/Report.PCO", "R");
    WriteFile(root + "/Work/report.pco", "r");
    WriteFile(root + "/Work/Notes.TXT", "n");
    WriteFile(root + "/Work/NOTES.txt", "N");
    WriteFile(root + "/sub/a.txt", "a");
    WriteFile(root + "/file.txt", "f");
    WriteFile(root + "/out", "o");
    // C and E on the tree's root, D on its sub folder; the host stands in Work.
    drives.folder['C' - 'A'] = root;
    drives.folder['D' - 'A'] = root + "/sub";
    drives.folder['E' - 'A'] = root;
    drives.hostCwd = root + "/Work";
  }

  template <std::size_t N>
  void ExpectResolved(const NameCase (&cases)[N], HostName (*resolve)(const Drives&, std::string_view)) {
    for (const NameCase& c : cases) {
      HostName found = resolve(drives, c.dosName);
      EXPECT_EQ(found.failure, c.failure) << c.dosName;
      if (c.hostPath) {
        EXPECT_EQ(found.path, root + c.hostPath) << c.dosName;
      }
    }
  }
};


TEST_F(DriveTree, ResolveExistingFindsEntriesWhateverTheirCase) {
  const NameCase cases[] = {
      {"C:\\Work\\report.pco", "/Work/report.pco", 0},  // exact match wins
      {"C:\\Work\\Report.PCO", "/Work/Report.PCO", 0},
      {"C:\\WORK\\REPORT.PCO", "/Work/report.pco", 0},  // no exact one: the lower-case one ZIRNO makes
      {"C:\\WORK\\notes.TXT", "/Work/NOTES.txt", 0},  // neither: the first in byte order
      {"C:\\SUB\\A.TXT", "/sub/a.txt", 0},
      {"C:/SUB/A.TXT", "/sub/a.txt", 0},
      {"C:\\.\\SUB\\.\\A.TXT", "/sub/a.txt", 0},
      {"C:\\WORK\\..\\FILE.TXT", "/file.txt", 0},
      {"C:\\OUT.", "/out", 0},  // a trailing full stop is an empty extension
      {"C:\\", "", 0},
      {"C:\\SUB\\", "/sub", 0},
      {"REPORT.PCO", "/Work/report.pco", 0},  // no drive: C, below its current directory
      {"..\\FILE.TXT", "/file.txt", 0},
      {"\\FILE.TXT", "/file.txt", 0},
      {"C:DEEP", "/Work/Deep", 0},
      {"D:A.TXT", "/sub/a.txt", 0},           // host not inside D: D's root
      {"E:REPORT.PCO", "/Work/report.pco", 0}, // host inside E: E's current directory
      {"D:\\..\\FILE.TXT", nullptr, 3},       // never above the drive's folder
      {"C:\\WORK\\..\\..\\FILE.TXT", nullptr, 3},
      {"..\\..\\FILE.TXT", nullptr, 3},
      {"C:\\SUB\\NOPE.TXT", nullptr, 2},
      {"C:\\NOPE\\A.TXT", nullptr, 3},
      {"C:\\FILE.TXT\\A.TXT", nullptr, 3},
      {"C:\\SUB\\...", nullptr, 3},
      {"Q:\\A.TXT", nullptr, 3},  // a drive without a folder
      {"1:\\A.TXT", nullptr, 3},
  };
  ExpectResolved(cases, ResolveExisting);
}

TEST_F(DriveTree, ResolveNewSpellsWhatDoesNotExistAsGiven) {
  const NameCase cases[] = {
      {"C:\\SUB\\NEW.TXT", "/sub/NEW.TXT", 0},
      {"C:\\WORK\\REPORT.PCO", "/Work/report.pco", 0},
      {"C:\\WORK\\DEEP\\Mixed.Doc", "/Work/Deep/Mixed.Doc", 0},
      {"C:\\SUB\\NewName.", "/sub/NewName", 0},
      {"new.wp", "/Work/new.wp", 0},
      {"C:\\SUB", "/sub", 0},  // an existing folder is returned as it is
      {"C:\\NOPE\\NEW.TXT", nullptr, 3},
      {"C:\\..\\NEW.TXT", nullptr, 3},
      {"C:\\SUB\\...", nullptr, 3},
      {"Q:\\NEW.TXT", nullptr, 3},
  };
  ExpectResolved(cases, ResolveNew);
}

// A large folder is not read: its names' other spellings are tried one by
// one, in byte order, which finds the same entries as reading it would.
TEST_F(DriveTree, ALargeFolderFindsTheSameEntriesWithoutBeingRead) {
  const std::string big = root + "/big";
  std::filesystem::create_directories(big);
  for (int i = 0; i < 3000; ++i) WriteFile(big + "/other" + std::to_string(i) + ".txt", "");
  WriteFile(big + "/Notes.TXT", "n");
  WriteFile(big + "/NOTES.txt", "N");
  WriteFile(big + "/MiXeD.Doc", "m");
  const NameCase cases[] = {
      {"C:\\BIG\\notes.TXT", "/big/NOTES.txt", 0},
      {"C:\\BIG\\MIXED.DOC", "/big/MiXeD.Doc", 0},
      {"C:\\BIG\\ABSENT.TXT", nullptr, 2},
  };
  ExpectResolved(cases, ResolveExisting);
  EXPECT_TRUE(drives.listings.empty());
}

// A file the run makes keeps a current listing current; a listing that was
// already behind its folder when the file was made is read again, so that a
// name another program added is still found.
TEST_F(DriveTree, AListingTakesInTheFileTheRunMadeButNoChangeItMissed) {
  const std::string sub = root + "/sub";
  WriteFile(sub + "/Mixed.Txt", "m");
  ASSERT_EQ(ResolveExisting(drives, "D:\\MIXED.TXT").path, sub + "/Mixed.Txt");
  ASSERT_EQ(drives.listings.size(), 1u);

  const std::string made = sub + "/made.wp";
  bool current = ListingIsCurrent(drives, made);
  EXPECT_TRUE(current);
  WriteFile(made, "");
  NoteCreatedFile(drives, made, current);
  EXPECT_TRUE(ListingIsCurrent(drives, made));

  // Another program adds a file; the folder's time says so.
  WriteFile(sub + "/Other.Txt", "o");
  const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, sub.c_str(), times, 0), 0);
  const std::string late = sub + "/late.wp";
  current = ListingIsCurrent(drives, late);
  EXPECT_FALSE(current);
  WriteFile(late, "");
  NoteCreatedFile(drives, late, current);
  EXPECT_EQ(ResolveExisting(drives, "D:\\OTHER.TXT").path, sub + "/Other.Txt");
}

TEST_F(DriveTree, SameExistingFileComparesTheFilesNotTheSpelling) {
  EXPECT_TRUE(SameExistingFile(drives, "C:\\SUB\\A.TXT", "D:\\a.txt"));
  EXPECT_TRUE(SameExistingFile(drives, "C:\\WORK\\..\\FILE.TXT", "E:\\FILE.TXT"));
  EXPECT_FALSE(SameExistingFile(drives, "C:\\Work\\report.pco", "C:\\Work\\Report.PCO"));
  EXPECT_FALSE(SameExistingFile(drives, "C:\\SUB\\A.TXT", "C:\\SUB\\MISSING.TXT"));
}

TEST_F(DriveTree, SymbolicLinksAreFollowedOutOfTheDrivesFolder) {
  TempDir elsewhere;
  WriteFile(elsewhere / "far.txt", "far");
  std::filesystem::create_directory_symlink(elsewhere.path, root + "/Work/Link");
  HostName found = ResolveExisting(drives, "C:\\WORK\\LINK\\FAR.TXT");
  EXPECT_EQ(found.failure, 0);
  EXPECT_EQ(ReadFile(found.path), "far");
  // ".." goes back along the name, not up from the link's target.
  EXPECT_EQ(ResolveExisting(drives, "C:\\WORK\\LINK\\..\\REPORT.PCO").path, root + "/Work/report.pco");
}

TEST(DriveCurrentDir, IsTheHostFolderBelowTheDriveUpperCased) {
  struct Case {
    const char* folder;
    const char* hostCwd;
    char letter;
    const char* expected;
  };
  const Case cases[] = {
      {"/srv", "/srv/work", 'C', "C:\\WORK"},
      {"/srv", "/srv/Work/Deep", 'c', "C:\\WORK\\DEEP"},
      {"/srv", "/srv", 'C', "C:\\"},
      {"/srv", "/srvx/work", 'C', "C:\\"},  // a longer name is not inside
      {"/srv", "/home", 'D', "D:\\"},
      {"/", "/srv/x", 'E', "E:\\SRV\\X"},
      {nullptr, "/srv", 'F', ""},
  };
  for (const Case& c : cases) {
    Drives drives;
    if (c.folder) drives.folder[static_cast<std::size_t>((c.letter & ~0x20) - 'A')] = c.folder;
    drives.hostCwd = c.hostCwd;
    EXPECT_EQ(DriveCurrentDir(drives, c.letter), c.expected) << c.folder << " " << c.hostCwd;
  }
}

TEST(DrivesFromEnvironment, TakesFoldersFromTheEnvironmentAndCFromTheStartFolder) {
  TempDir tmp;
  std::string root = std::filesystem::canonical(tmp.path).string();
  std::filesystem::create_directories(root + "/texts");
  std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(root + "/texts");
  setenv("ZIRNO_DRIVE_D", (root + "/texts/../texts/").c_str(), 1);
  unsetenv("ZIRNO_DRIVE_C");
  unsetenv("ZIRNO_DRIVE_Q");
  Drives drives = DrivesFromEnvironment();
  unsetenv("ZIRNO_DRIVE_D");
  std::filesystem::current_path(before);

  EXPECT_EQ(drives.folder['C' - 'A'], root + "/texts");
  EXPECT_EQ(drives.folder['D' - 'A'], root + "/texts");
  EXPECT_TRUE(drives.folder['Q' - 'A'].empty());
  EXPECT_EQ(DriveCurrentDir(drives, 'C'), "C:\\");
  drives.folder['C' - 'A'] = root;
  EXPECT_EQ(DriveCurrentDir(drives, 'C'), "C:\\TEXTS");
}

TEST(DriveFreeSpace, IsTheWholeCountPast2GbAndMinusOneWithoutADrive) {
  TempDir tmp;
  Drives drives;
  drives.folder['C' - 'A'] = tmp.path;
  drives.folder['P' - 'A'] = "/proc";
  struct statvfs fs;
  ASSERT_EQ(statvfs(tmp.path.c_str(), &fs), 0);
  const double free = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
  // Other tests write meanwhile: the count agrees within what they may take.
  EXPECT_NEAR(static_cast<double>(DriveFreeSpace(drives, 'C')), free, 256.0 * 1024 * 1024);
  EXPECT_EQ(DriveFreeSpace(drives, 'P'), 0);
  EXPECT_EQ(DriveFreeSpace(drives, 'D'), -1);
  drives.folder['D' - 'A'] = tmp.path + "/missing";
  EXPECT_EQ(DriveFreeSpace(drives, 'D'), -1);
}

TEST(SlashesToBackslashes, TurnsEverySlash) {
  EXPECT_EQ(SlashesToBackslashes("c:/work/sub/a.txt"), "c:\\work\\sub\\a.txt");
  EXPECT_EQ(SlashesToBackslashes("a.txt"), "a.txt");
}

}  // namespace
