// Single host faults through the program, where their effect is known
// exactly: a folder that cannot be listed, a configuration file that cannot
// be opened, a read error in the middle of a typed answer, standard input
// read in blocks, and memory that runs out in every format.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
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
    ZirnoSetup setup = FaultSetup(fault, c.path, c.path, countsFile);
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
  EXPECT_FALSE(FileExists(f.c / "OUT.WP"));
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

TEST(HostFaults, AReadErrorInATypedAnswerEndsTheRunAtThatPrompt) {
  Folder f;
  // The first read of standard input brings "1\nIN" and the next one fails:
  // "IN" must not become the input name, nor the rest the output name.
  Fault fault;
  fault.call = "read";
  fault.at = 1;
  fault.error = EIO;
  fault.shortBytes = "4";
  fault.fd = 0;
  ProcessResult r = f.Run({}, fault, "1\nIN.TXT\nOUT.WP\n");
  EXPECT_EQ(r.exitCode, 255);
  const std::string ending = "carriage return:1\nEnter input  filename -->^C\n";
  ASSERT_GE(r.out.size(), ending.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - ending.size()), ending) << r.out;
  EXPECT_FALSE(FileExists(f.c / "OUT.WP"));
}

TEST(HostFaults, StandardInputIsReadInBlocks) {
  Folder f;
  const std::string longName(100000, 'A');
  const std::string counts = f.c / "counts";
  Fault count;
  count.fd = 0;
  ProcessResult r = f.Run({}, count, "1\n" + longName + "\nOUT.WP\n", counts);
  EXPECT_EQ(r.exitCode, 255);
  // The echo shows the 255 characters kept; the rest of the line is dropped
  // and the next line answers the next prompt.
  EXPECT_NE(r.out.find("filename -->" + std::string(255, 'A') + "\nEnter output filename -->OUT.WP\n"),
            std::string::npos);
  EXPECT_LE(ReadCallCounts(counts)["read"], 100000 / 4096 + 4);
}

// Under a limit of the address space, from one too small for the program to
// start to one it needs no more than: a run that starts ends done, with the
// whole document, or with 203 and the old document as it was.
TEST(HostFaults, OutOfMemoryIs203InEveryFormatAndKeepsTheOldDocument) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#endif
  struct Format {
    std::vector<std::string> args;
    std::string file;
  };
  std::vector<Format> formats = {{{"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"}, "OUT.WP"},
                                 {{"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "OUT.WP"},
#ifdef ZIRNO_HAVE_ODT
                                 {{"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "OUT.ODT"},
#endif
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.file + " " + f.args.back());
    Folder whole;
    ASSERT_EQ(whole.Run(f.args, {}).exitCode, 0);
    const std::string document = ReadFile(whole.c / f.file);
    int started = 0, outOfMemory = 0;
    for (long kb = 1000; kb <= 4000; kb += 50) {
      SCOPED_TRACE(std::to_string(kb) + " KB");
      Folder folder;
      WriteFile(folder.c / f.file, "the old document");
      const std::set<std::string> before = {"in.txt", f.file};
      ZirnoSetup setup;
      setup.cwd = folder.c.path;
      setup.memoryLimit = kb * 1024;
      const ProcessResult r = RunZirnoWith(f.args, setup);
      if (r.out.empty()) continue;  // too little for the program to start at all
      ++started;
      EXPECT_EQ(FolderEntries(folder.c.path), before);
      if (r.exitCode == 0) {
        EXPECT_EQ(ReadFile(folder.c / f.file), document);
        continue;
      }
      EXPECT_EQ(r.exitCode, 203) << r.out;
      outOfMemory += r.exitCode == 203;
      EXPECT_NE(r.out.find("\n\aUnrecognized error. Aborting.\nError code is 203\n"), std::string::npos) << r.out;
      EXPECT_EQ(ReadFile(folder.c / f.file), "the old document");
    }
    EXPECT_GT(started, 0);
    EXPECT_GT(outOfMemory, 0) << "no limit ran out of memory once the program had started";
  }
}

}  // namespace
