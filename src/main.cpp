// The program's entry: the host's console, drives and parameters, then the run.
#include <cstdlib>

#include "host/process_start.h"
#include "run/program.h"
#include "run/run_context.h"

int main(int argc, char** argv) {
  if (int failure = PrepareProcess(); failure != 0) return failure;
  static RunContext ctx;
  for (int i = 1; i < argc; ++i) ctx.params.emplace_back(argv[i]);
  ctx.drives = DrivesFromEnvironment();
  ConsoleStart(ctx.console);
  int code = RunProgram(ctx);
  ConsoleRestore(ctx.console);
  return code;
}
