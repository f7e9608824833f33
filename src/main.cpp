// The program's entry: the face the command line asks for, its signals, and
// for the DOS face the host's console, drives and parameters, then the run.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host/process_start.h"
#include "host/signals.h"
#include "run/program.h"
#include "run/run_context.h"
#include "run/unix_face.h"

int main(int argc, char** argv) {
  if (int failure = PrepareProcess(); failure != 0) return failure;
  std::vector<std::string> params(argv + 1, argv + argc);
  if (TakesUnixFace(params)) {
    InstallSignalEnds(InterruptEnd::BySignal);
    IgnoreBrokenPipes();
    return RunUnixFace(params);
  }
  // As soon as the face is known: a signal before the handlers ends the
  // process by its own default, not as the face says.
  InstallSignalEnds(InterruptEnd::DosBreak);
  static RunContext ctx;
  ctx.params = std::move(params);
  ctx.drives = DrivesFromEnvironment();
  ConsoleStart(ctx.console);
  int code = RunProgram(ctx);
  ConsoleRestore(ctx.console);
  return code;
}
