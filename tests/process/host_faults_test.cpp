// Single host faults through the program, where their effect is known
// exactly: a folder that cannot be listed, a configuration file that cannot
// be opened.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/fault_shim.h"
#include "support/process_runner.h"

namespace {

const std::string kOutline = ".HEAD 1  Faults\r\n\r\nText.\r\n";

struct Folder {
  TempDir c;
  Folder() { WriteFile(c / "in.txt", kOutline); }
  ProcessResult Run(const std::vector<std::string>& args, const Fault& fault, const std::string& typed = {},
                    const std::string& countsFile = {}) const {
    ZirnoSetup setup;
    setup.env = FaultEnvironment(fault, countsFile);
    setup.env["ZIRNO_DRIVE_C"] = c.path;
    setup.cwd = c.path;
    setup.input = typed;
    return RunZirnoWith(args, setup);
  }
};

TEST(HostFaults, AFolderThatCannotBeListedIsAFailureNotAMissingEntry) {
  // The output's name differs from the host file's in case, so that only a
  // listing of the folder finds it.
  Folder f;
  WriteFile(f.c / "IN.TXT", kOutline);
  WriteFile(f.c / "Out.wp", "the document there before");
  Fault fault;
  fault.call = "readdir";
  fault.at = 1;
  fault.all = true;
  fault.error = EIO;
  ProcessResult r = f.Run({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"}, fault);
  EXPECT_EQ(r.exitCode, 31);
  EXPECT_NE(r.out.find("\n\aUnrecognized error. Aborting.\nError code is 31\n"), std::string::npos) << r.out;
  EXPECT_FALSE(FileExists(f.c / "out.wp"));
  EXPECT_EQ(ReadFile(f.c / "Out.wp"), "the document there before");
}

TEST(HostFaults, AConfigurationFileThatCannotBeOpenedEndsTheRunWithItsNumber) {
  Folder f;
  WriteFile(f.c / "zirno.cnf", " R 50\r\n");
  Fault fault;
  fault.call = "open";
  fault.at = 1;
  fault.error = EMFILE;
  fault.path = "zirno.cnf";
  ProcessResult r = f.Run({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"}, fault);
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.out.find("\n\aUnrecognized error. Aborting.\nError code is 4\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("DONE"), std::string::npos) << r.out;
}

}  // namespace
