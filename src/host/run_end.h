// The single way a run ends: every end (normal, orderly stop, Ctrl-Break,
// unhandled failure) unwinds to the program driver, which settles the
// document, reports the end and hands back the exit code, so that a run can
// be driven in-process.
#pragma once

#include <cstdint>

#include "host/console.h"
#include "host/failures.h"

enum class EndKind : std::uint8_t {
  Done,
  // An orderly stop with its message: bad input, a refused name or setting.
  Stopped,
  // Ctrl-Break, or the end of standard input at a prompt: nothing new is kept.
  Interrupted,
  // A failure that no part of the program handles itself; the driver's exit
  // handler reports it.
  Failed,
};

struct RunEnd {
  int exitCode;
  EndKind kind;
  // The stop pauses five seconds so that its message can be read, once the
  // document is settled.
  bool pauses = false;
  // A failure: where it struck, and the host's error number behind it (0
  // when there is none).
  FailedAt at = FailedAt::Unsaid;
  int hostError = 0;
};

[[noreturn]] inline void EndRun(int exitCode, EndKind kind) { throw RunEnd{exitCode, kind}; }

// A failure with a DOS-style number (2 file not found, 5 access denied, 101
// disk full, ...), reported by the exit handler.
[[noreturn]] inline void FailRun(int failureNumber) { EndRun(failureNumber, EndKind::Failed); }
[[noreturn]] inline void FailRunAt(int failureNumber, FailedAt at, int hostError) {
  throw RunEnd{failureNumber, EndKind::Failed, false, at, hostError};
}

// A failure of a host call: its DOS number from the host's error number, or
// otherwise, with the host's number kept for the Unix face's message.
[[noreturn]] inline void FailRunOnHostError(int hostErrno, int otherwise) {
  throw RunEnd{FailureNumber(hostErrno, otherwise), EndKind::Failed, false, FailedAt::Unsaid, hostErrno};
}

// The orderly stop after the caller's message: three bells and a line end,
// exit code 3, and the pause of five seconds after the document is settled.
[[noreturn]] void Abort(Console& con);

// How long the pause after a stop lasts, as asked (ZIRNO_PAUSE_MS may change it).
constexpr int kStopPauseMs = 5000;
