// Signals that end the run: Ctrl-C, SIGTERM, SIGHUP and every other signal
// whose default is to end the process end the run at once, wherever it is:
// converting, waiting for a FIFO's writer, reading a configuration file,
// waiting at a question. The temporary file of an unfinished document is
// removed (an old document stays as it was) and the terminal is given back.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

// How Ctrl-C ends the run: as DOS's Ctrl-Break, with "^C" and exit code 255,
// or as any other signal. Every other signal ends the process by itself, so
// that the caller sees 128 + its number.
enum class InterruptEnd { DosBreak, BySignal };

// Once, at the start of the program's process; never for runs in-process.
void InstallSignalEnds(InterruptEnd interrupt);

// A filter whose reader has gone ends as one: quietly, by SIGPIPE itself,
// its temporary files removed as at any signal's end.
[[noreturn]] void EndByBrokenPipe();

// The temporary files a signal's end removes, from the moment they are made
// until they are renamed or removed: a name in the folder open as folderFd
// (AT_FDCWD: a path), so that a folder moved meanwhile is no obstacle. Both
// calls belong in a HeldSignals scope with the call that makes, renames or
// removes the file.
void NoteUnfinishedFile(int folderFd, const std::string& name);
void ForgetUnfinishedFile(int folderFd, const std::string& name);

// Child processes that a signal's end ends first, with the same signal, and
// waits for, so that their temporary files are gone when this process has
// ended. Both calls belong in a HeldSignals scope with the fork or the wait.
constexpr int kMostChildProcesses = 256;
void NoteChildProcess(pid_t pid);
void ForgetChildProcess(pid_t pid);
// In a new child process: its parent's other children are none of its own.
void ForgetChildProcesses();

// While one lives, the signals that end the run wait, so that a file is made
// and noted, or renamed and forgotten, as one step.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  // A signal that ends the run arrived while held: it ends the run when the
  // scope ends.
  bool EndIsPending() const;

 private:
  sigset_t before_;
};
