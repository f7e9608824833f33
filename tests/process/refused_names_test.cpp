// Names that DOS's file system refuses, given to the program: an input is not
// found, an output cannot be created, a configuration file is missing, and no
// host file of such a name is read or made.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

const std::string kOutline = ".HEAD 1  Names\r\n\r\nText.\r\n";

std::string Pco() { return PcoFile(200, 0x90, 0xA0); }

// Drive C with an outline, a .PCO file and host files whose names DOS refuses.
struct NameFolder {
  TempDir c;
  NameFolder() {
    WriteFile(c / "in.txt", kOutline);
    WriteFile(c / "in.pco", Pco());
    for (const char* host : {"*.txt", "*.pco", "con.pco", "*.cnf"}) WriteFile(c / host, "host file");
  }
  std::set<std::string> Entries() const { return FolderEntries(c.path); }
  ProcessResult Run(const std::vector<std::string>& args) const {
    return RunZirno(args, "", {{"ZIRNO_DRIVE_C", c.path}}, c.path);
  }
};

struct NameCase {
  std::vector<std::string> args;
  std::string ending;  // the console's last lines
};

TEST(RefusedNames, AreRefusedWhereDosRefusesThemAndNoHostFileIsMade) {
  const std::string notFound = "\acannot find --or open-- input file\n\a\a\a\n";
  const std::string cannotCreate = "\aCannot create output file. Disk probably full.\n";
  const std::string pcoCannotCreate = "\aCannot create output file.\n\a\a\a\n";
  const NameCase cases[] = {
      {{"1", "*.TXT", "OUT.WP"}, notFound},
      {{"1", "A?.TXT", "OUT.WP"}, notFound},
      {{"2", "CON.PCO", "OUT.PCO"}, notFound},
      {{"1", "IN.TXT", "*.WP"}, cannotCreate},
      {{"1", "IN.TXT", "A?.WP"}, cannotCreate},
      {{"1", "IN.TXT", "A<B.WP"}, cannotCreate},
      {{"1", "IN.TXT", "A|B.WP"}, cannotCreate},
      {{"1", "IN.TXT", "CON"}, cannotCreate},
      {{"1", "IN.TXT", "NUL.WP"}, cannotCreate},
      {{"1", "IN.TXT", "LPT1.WP"}, cannotCreate},
      {{"1", "IN.TXT", "A\x01.WP"}, cannotCreate},
      {{"1", "IN.TXT", ":X.WP"}, cannotCreate},
      {{"1", "IN.TXT", "C:\\CON\\X.WP"}, cannotCreate},
      {{"2", "IN.PCO", "*.PCO"}, pcoCannotCreate},
      {{"2", "IN.PCO", "AUX.PCO"}, pcoCannotCreate},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    NameFolder f;
    const std::set<std::string> before = f.Entries();
    ProcessResult r = f.Run(c.args);
    EXPECT_EQ(r.exitCode, 3);
    ASSERT_GE(r.out.size(), c.ending.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - c.ending.size()), c.ending) << r.out;
    EXPECT_EQ(f.Entries(), before);
    for (const char* host : {"*.txt", "*.pco", "con.pco"}) EXPECT_EQ(ReadFile(f.c / host), "host file");
  }
}

TEST(RefusedNames, AConfigurationFileSoNamedIsMissing) {
  NameFolder f;
  WriteFile(f.c / "*.cnf", " R 50\r\n");
  ProcessResult r = f.Run({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xF=*.CNF"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // A 4.2 document: no 5.0 prefix.
  EXPECT_NE(ReadFile(f.c / "out.wp").substr(0, 4), "\xFFWPC");
}

}  // namespace
