// The program's entry: the host's console, drives, signals and parameters,
// then the run.
#include <cstdlib>

#include "host/process_start.h"
#include "host/signals.h"
#include "run/program.h"
#include "run/run_context.h"

int main(int argc, char** argv) {
  if (int failure = PrepareProcess(); failure != 0) return failure;
  static RunContext ctx;
  for (int i = 1; i < argc; ++i) ctx.params.emplace_back(argv[i]);
  ctx.drives = DrivesFromEnvironment();
  InstallSignalEnds(InterruptEnd::DosBreak);
  ConsoleStart(ctx.console);
  int code = RunProgram(ctx);
  ConsoleRestore(ctx.console);
  return code;
}
