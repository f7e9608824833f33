// The program started from the command line: the banner, the run mode and the
// two names, and how each refusal shows on the console and in the exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

constexpr const char* kAbortTail = "\a\a\a\n";

// Drive C on a fresh folder, the program started in its subfolder "work", so
// that drive C stands in C:\WORK.
struct WorkFolder {
  TempDir c;
  TempDir d;
  WorkFolder() { std::filesystem::create_directory(c / "work"); }
  std::string operator/(const std::string& name) const { return c / ("work/" + name); }
  ProcessResult Run(const std::vector<std::string>& args, const std::string& typed = {}) const {
    return RunZirno(args, typed, {{"ZIRNO_DRIVE_C", c.path}, {"ZIRNO_DRIVE_D", d.path}}, c / "work");
  }
};

TEST(RunCommandLine, BannerComesFirstInPlainText) {
  WorkFolder w;
  ProcessResult r = w.Run({"1"});
  EXPECT_EQ(r.out, kBanner + "not enough parameters on command line\n" + kAbortTail);
  EXPECT_EQ(r.exitCode, 3);
}

TEST(RunCommandLine, StopsWithCode3OnTooFewParametersOrABadRunMode) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"1", "in.txt"}, "not enough parameters on command line\n"},
      {{"0", "in.txt", "out.wp"}, "error in first parameter; aborting\n"},
      {{"3", "in.txt", "out.wp"}, "error in first parameter; aborting\n"},
  };
  WorkFolder w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    ProcessResult r = w.Run(c.args);
    EXPECT_EQ(r.out, kBanner + c.message + kAbortTail);
    EXPECT_EQ(r.exitCode, 3);
  }
}

// Each case stops in CheckFiles; the files listed are made in C:\WORK first.
struct RefusalCase {
  std::string what;
  std::vector<std::string> args;
  std::vector<std::string> files;
  std::string message;
};

void ExpectRefusals(const std::vector<RefusalCase>& cases) {
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    WorkFolder w;
    for (const std::string& f : c.files) WriteFile(w / f, "contents of " + f);
    ProcessResult r = w.Run(c.args);
    EXPECT_EQ(r.out, kBanner + c.message + kAbortTail);
    EXPECT_EQ(r.exitCode, 3);
    for (const std::string& f : c.files) EXPECT_EQ(ReadFile(w / f), "contents of " + f);
  }
}

TEST(RunCommandLine, AcceptsEveryWholeNumberForm) {
  ExpectRefusals({
      {"+1", {"+1", "in.txt", "out.wp"}, {}, "\acannot find --or open-- input file\n"},
      {"02", {"02", "in.pco", "out.pco"}, {}, "\acannot find --or open-- input file\n"},
      {"$2", {"$2", "in.pco", "out.pco"}, {}, "\acannot find --or open-- input file\n"},
  });
}

TEST(RunCommandLine, RefusesNamesWithTooLongABaseOrExtension) {
  ExpectRefusals({
      {"extension of 4", {"1", "REPORT.TEXT", "OUT.WP"}, {}, "\aREPORT.TEXT is not a valid filename\n"},
      {"base of 12", {"1", "IN.TXT", "VERYLONGNAME.PCO"}, {}, "\aVERYLONGNAME.PCO is not a valid filename\n"},
      {"input first", {"1", "REPORT.TEXT", "VERYLONGNAME.PCO"}, {}, "\aREPORT.TEXT is not a valid filename\n"},
      {"slashes read as backslashes",
       {"1", "sub/VeryLongName.pco", "out.wp"},
       {},
       "\asub\\VeryLongName.pco is not a valid filename\n"},
      {"only the last component counts", {"1", "C:\\A.B.C\\X.PCO", "OUT.WP"}, {},
       "\acannot find --or open-- input file\n"},
      {"extension from the first full stop", {"1", "A.B.C", "OUT.WP"}, {}, "\acannot find --or open-- input file\n"},
  });
}

TEST(RunCommandLine, RefusesTwoNamesOfOneFile) {
  const std::string different = "\ainput and output files must be different\n";
  ExpectRefusals({
      {"equal when completed", {"1", "report.pco", "C:\\WORK\\REPORT.PCO"}, {"report.pco"}, different},
      {"equal even when missing", {"1", "a.txt", "C:\\WORK\\A.TXT"}, {}, different},
      {"two spellings", {"2", "..\\WORK\\IN.PCO", "IN.PCO"}, {"in.pco"}, different},
      {"two spellings with slashes", {"2", "../work/./in.pco", "in.pco"}, {"in.pco"}, different},
      {"drive given twice", {"1", "C:IN.TXT", "\\WORK\\IN.TXT"}, {"in.txt"}, different},
  });
}

TEST(RunCommandLine, RefusesOneFileOnAnotherDriveSpelledTwoWays) {
  WorkFolder w;
  WriteFile(w.d / "x", "contents");
  ProcessResult r = w.Run({"1", "D:X", "D:\\X"});
  EXPECT_EQ(r.out, kBanner + "\ainput and output files must be different\n" + kAbortTail);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(ReadFile(w.d / "x"), "contents");
}

TEST(RunCommandLine, RefusesAMissingInput) {
  const std::string cannot = "\acannot find --or open-- input file\n";
  ExpectRefusals({
      {"missing", {"1", "in.txt", "out.wp"}, {}, cannot},
      {"a folder", {"1", "..\\work", "out.wp"}, {}, cannot},
      {"one folder spelt twice", {"1", "..\\work", "..\\WORK\\."}, {}, cannot},
      {"above drive C", {"1", "..\\..\\in.txt", "out.wp"}, {}, cannot},
  });
}

// An input is only read, in both run modes: a read-only one will do, and
// stays as it was.
TEST(RunCommandLine, ReadsAReadOnlyInput) {
  struct Case {
    const char* input;
    std::string bytes;
    std::vector<std::string> args;
    const char* done;
  };
  const Case cases[] = {
      {"in.txt", ".HEAD 01 A\n", {"1", "in.txt", "out.wp", "/TI=N", "/IH=N", "/ST=1"}, "\aDONE\n"},
      {"in.pco", PcoFile(0x90, 0x90, 0x92, '\0') + "abc", {"2", "in.pco", "out.pco"}, "\aDone.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    WorkFolder w;
    WriteFile(w / c.input, c.bytes);
    chmod((w / c.input).c_str(), 0444);
    ProcessResult r = w.Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(c.done), std::string::npos) << r.out;
    EXPECT_TRUE(FileExists(w / c.args[2]));
    EXPECT_EQ(ReadFile(w / c.input), c.bytes);
  }
}

TEST(RunCommandLine, RefusesAnOutputOnADriveThatDoesNotExist) {
  ExpectRefusals({
      {"drive Q", {"1", "in.txt", "Q:\\OUT.WP"}, {"in.txt"}, "\anot enough space on output drive\n"},
      {"drive Q, no backslash", {"1", "in.txt", "q:out.wp"}, {"in.txt"}, "\anot enough space on output drive\n"},
  });
}

TEST(RunCommandLine, ReplacesAnExistingOutputWithoutAQuestion) {
  WorkFolder w;
  WriteFile(w / "in.txt", ".HEAD 01 Title\n");
  WriteFile(w / "out.wp", "old document");
  ProcessResult r = w.Run({"1", "in.txt", "out.wp", "/TI=N", "/IH=N", "/ST=1"});
  EXPECT_EQ(r.out.find("Output file exists"), std::string::npos) << r.out;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(ReadFile(w / "out.wp"), "old document");
  EXPECT_EQ(ReadFile(w / "in.txt"), ".HEAD 01 Title\n");
}

// A .PCO file whose header names a text region of three bytes.
std::string SmallPco() { return PcoFile(0x90, 0x90, 0x92, '\0') + "abc"; }

TEST(RunCommandLine, RunMode2EndsWithDone) {
  WorkFolder w;
  WriteFile(w / "in.pco", SmallPco());
  ProcessResult r = w.Run({"2", "in.pco", "out.pco"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.substr(r.out.size() - 7), "\aDone.\n") << r.out;
}

TEST(RunCommandLine, AWriteThatFailsIsReportedWithItsNumber) {
  WorkFolder w;
  WriteFile(w / "in.pco", SmallPco());
  std::filesystem::create_symlink("/dev/full", w / "out.pco");
  ProcessResult r = w.Run({"2", "in.pco", "out.pco"});
  EXPECT_EQ(r.exitCode, 101);
  const std::string tail = "\n\aUnrecognized error. Aborting.\nError code is 101\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
  EXPECT_EQ(ReadFile(w / "in.pco"), SmallPco());
}

}  // namespace
