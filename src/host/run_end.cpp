// The orderly stop's alarm and pause.
#include "host/run_end.h"

void Abort(Console& con) {
  ConsoleWriteLine(con, "\a\a\a");
  ConsoleWait(con, 5000);
  EndRun(3, true);
}
