#include "conversion/driver.h"

#include "host/run_end.h"
#include "run/file_names.h"
#include "run/run_context.h"

void RunConversion(RunContext& ctx) {
  OpenFiles(ctx);
  EndRun(0, true);
}
