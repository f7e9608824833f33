// The orderly stop's alarm.
#include "host/run_end.h"

void Abort(Console& con) {
  ConsoleWriteLine(con, "\a\a\a");
  throw RunEnd{3, EndKind::Stopped, true};
}
