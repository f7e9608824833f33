// ChangeUnderlineCodes on names that the file-name checks would already have
// refused: it must still stop with its own message, not crash.
#include <gtest/gtest.h>

#include "host/run_end.h"
#include "run/run_context.h"
#include "support/in_process.h"
#include "support/process_runner.h"
#include "underline/pco_changer.h"

namespace {

TEST(PcoChangerInProcess, MissingInputStopsBeforeTheOutputIsCreated) {
  TempDir dir;
  RunContext ctx;
  ctx.drives = TestDrives({{'C', dir.path}});
  ConsoleStartMemory(ctx.console, "");
  ctx.inputName.Assign("C:\\MISSING.PCO");
  ctx.outputName.Assign("C:\\OUT.PCO");
  int exitCode = -1;
  try {
    ChangeUnderlineCodes(ctx.console, ctx.drives, ctx.inputName, ctx.outputName, ctx.outFile);
  } catch (const RunEnd& end) {
    exitCode = end.exitCode;
  }
  EXPECT_EQ(exitCode, 3);
  EXPECT_EQ(ctx.console.output, "\aCannot find or read input file.\n\a\a\a\n");
  EXPECT_FALSE(FileExists(dir / "OUT.PCO"));
}

}  // namespace
