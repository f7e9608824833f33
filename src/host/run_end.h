// The single way a run ends: every end (normal, orderly stop, Ctrl-Break,
// unhandled failure) unwinds to the program driver, which reports it and
// hands back the exit code, so that a run can be driven in-process.
#pragma once

#include "host/console.h"

struct RunEnd {
  int exitCode;
  // False for a failure that no part of the program handles itself; the
  // driver's exit handler then reports it and saves the buffered document.
  bool orderly;
};

[[noreturn]] inline void EndRun(int exitCode, bool orderly) { throw RunEnd{exitCode, orderly}; }

// A failure with a DOS-style number (2 file not found, 5 access denied, 101
// disk full, ...), reported by the exit handler.
[[noreturn]] inline void FailRun(int failureNumber) { EndRun(failureNumber, false); }

// The orderly stop after the caller's message: three bells and a line end, a
// pause of five seconds so that the message can be read, exit code 3.
[[noreturn]] void Abort(Console& con);
