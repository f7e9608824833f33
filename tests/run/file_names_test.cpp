// The name rules on their own: which names are valid, and how a name is
// completed from the current directories of the drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "run/file_names.h"
#include "run/run_context.h"
#include "support/in_process.h"
#include "support/process_runner.h"

namespace {

// Calls the validity check and the name completion directly, without running the program. Both
// work on a RunContext whose console is kept in memory, so a test can compare the exact text shown
// as well as the result. The check returns a verdict and does its own reporting; the completion
// rewrites the name in place from a directory and drive passed in, and from the context's drive
// table for names on another drive.
std::unique_ptr<RunContext> QuietContext() {
  auto ctx = std::make_unique<RunContext>();
  ConsoleStartMemory(ctx->console, "");
  return ctx;
}

TEST(FileNameRules, OnlyTheLastComponentIsMeasured) {
  struct Case {
    std::string name;
    bool valid;
  };
  // The extension starts at the first full stop: "A.B.C" leaves "B.C", three characters, while
  // "A.B.CD" leaves "B.CD", four, and fails. Folder and drive are not counted, so
  // "D:ABCDEFGHI.PCO" fails for its nine-letter base alone.
  const Case cases[] = {
      {"REPORT.PCO", true},           {"REPORT.TEXT", false},        {"VERYLONGNAME.PCO", false},
      {"A.B.C", true},                {"A.B.CD", false},             {"C:\\A.B.C\\X.PCO", true},
      {"C:\\VERYLONGDIR\\X.PCO", true}, {"12345678.123", true},       {"123456789", false},
      {"D:ABCDEFGH.PCO", true},       {"D:ABCDEFGHI.PCO", false},    {"", true},
      {"ABC.", true},                 {".PCO", true},                {"a b.txt", true},
      {"name with blanks.txt", false}, {"SUB\\", true},              {"C:", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = QuietContext();
    EXPECT_EQ(IsValidFileName(*ctx, ShortString(kNameCapacity, c.name)), c.valid);
    EXPECT_EQ(ctx->console.output, c.valid ? "" : "\a" + c.name + " is not a valid filename\n");
  }
}

TEST(FileNameRules, RefusalShowsTheWholeNameAsPassed) {
  auto ctx = QuietContext();
  EXPECT_FALSE(IsValidFileName(*ctx, ShortString(kNameCapacity, "c:\\texts\\VeryLongName.pco")));
  EXPECT_EQ(ctx->console.output, "\ac:\\texts\\VeryLongName.pco is not a valid filename\n");
}

// Drives C and D on one folder, with the host in its subfolder "texts" (so
// both stand in \TEXTS), and E on a folder that does not hold the host's
// current folder (so E stands at its root).
struct QualifyDrives {
  TempDir root;
  TempDir other;
  Drives drives;
  QualifyDrives() {
    // The folder must exist before TestDrives is told that the host stands in it.
    std::filesystem::create_directory(root / "texts");
    drives = TestDrives({{'C', root.path}, {'D', root.path}, {'E', other.path}}, root / "texts");
  }
};

TEST(FileNameRules, NamesAreCompletedToUpperCasePaths) {
  struct Case {
    std::string name, completed;
  };
  // The name holds 64 characters: "C:\WORK\" takes 8 and leaves 56 of the 60 letters, with no room
  // for the closing full stop. Names on E, at its root, and on the unknown drives Q and 1 get no
  // folder. The byte E4 stays as it is, since upper-casing leaves it alone.
  const Case cases[] = {
      {"report.pco", "C:\\WORK\\REPORT.PCO"},
      {"C:\\WORK\\REPORT.PCO", "C:\\WORK\\REPORT.PCO"},
      {"sub\\a.pco", "C:\\WORK\\SUB\\A.PCO"},
      {"\\texts\\a.pco", "C:\\TEXTS\\A.PCO"},
      {"OUT", "C:\\WORK\\OUT."},
      {"", "C:\\WORK\\."},
      {"..\\a", "C:\\WORK\\..\\A"},  // a full stop anywhere counts
      {"C:\\A.B\\OUT", "C:\\A.B\\OUT"},
      {"d:report.pco", "D:\\TEXTS\\REPORT.PCO"},
      {"D:\\REPORT.PCO", "D:\\REPORT.PCO"},
      {"d:\\sub\\x", "D:\\SUB\\X."},
      {"E:REPORT.PCO", "E:REPORT.PCO"},
      {"E:X", "E:X."},
      {"Q:REPORT.PCO", "Q:REPORT.PCO"},
      {"1:X", "1:X."},
      {"\xE4.pco", "C:\\WORK\\\xE4.PCO"},
      {std::string(60, 'n'), "C:\\WORK\\" + std::string(56, 'N')},
      {"C:\\" + std::string(70, 'n'), "C:\\" + std::string(61, 'N')},
  };
  QualifyDrives d;
  // Differs on purpose from the host's folder: "report.pco" must follow this argument to C:\WORK,
  // "d:report.pco" the drive table to D:\TEXTS.
  const ShortString currentDir(kNameCapacity, "C:\\WORK\\");
  const ShortString currentDrive(2, "C:");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = QuietContext();
    ctx->drives = d.drives;
    ShortString name(kNameCapacity, c.name);
    QualifyFileName(*ctx, name, currentDir, currentDrive);
    EXPECT_EQ(name.Str(), c.completed);
  }
}

TEST(FileNameRules, AtTheRootThePlainNameFollowsTheDrive) {
  QualifyDrives d;
  auto ctx = QuietContext();
  ctx->drives = d.drives;
  ShortString name(kNameCapacity, "out");
  // The root already ends in a backslash, so a second one must not be added.
  QualifyFileName(*ctx, name, ShortString(kNameCapacity, "C:\\"), ShortString(2, "C:"));
  EXPECT_EQ(name.Str(), "C:\\OUT.");
}

}  // namespace
