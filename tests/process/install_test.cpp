// cmake --install into a fresh prefix: the installed program, zirno-all
// beside it and the manual page, each working where it was put.
#include <gtest/gtest.h>

#include <string>

#include "support/process_runner.h"

namespace {

TEST(Install, PutsAWorkingProgramBatchFrontEndAndManualPageBelowThePrefix) {
  TempDir prefix;
  ProcessResult install = RunTool({"cmake", "--install", ZIRNO_BUILD_DIR, "--prefix", prefix.path});
  ASSERT_EQ(install.exitCode, 0) << install.out;

  ProcessResult version = RunProgramFile(prefix / "bin/zirno", {"--version"});
  EXPECT_EQ(version.out, "ZIRNO 2.0\n");
  EXPECT_EQ(version.exitCode, 0);

  // zirno-all finds the installed program beside itself.
  TempDir work;
  WriteFile(work / "meeting notes.txt", ".HEAD 1  Minutes\r\n\r\nThe committee met.\r\n");
  ProcessResult batch = RunProgramFile(prefix / "bin/zirno-all", {"meeting notes.txt"}, "", {}, work.path);
  EXPECT_EQ(batch.out, "meeting notes.txt -> meeting notes.wp5: done\n");
  EXPECT_EQ(batch.exitCode, 0);
  EXPECT_EQ(ReadFile(work / "meeting notes.wp5").rfind("\xFFWPC", 0), 0u);

  const std::string manual = prefix / "share/man/man1/zirno.1";
  ProcessResult man = RunTool({"sh", "-c", "man --warnings -l \"$0\" 2>&1 >/dev/null", manual});
  EXPECT_EQ(man.out, "");
  EXPECT_EQ(man.exitCode, 0);
  EXPECT_NE(RunTool({"man", "-l", manual}).out.find("zirno-all"), std::string::npos);
}

}  // namespace
