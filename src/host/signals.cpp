// The handler of the signals that end the run: it removes the unfinished
// documents' temporary files, lets the console show "^C" and give the
// terminal back, and ends the process. It uses only async-signal-safe calls,
// on what was prepared before.
#include "host/signals.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "host/console.h"

namespace {

// Every signal whose default action ends the process and that a user, a
// shell or a time limit sends. SIGPIPE and SIGXFSZ are ignored instead: a
// write then fails, and the run reports it or ends as a filter would.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGABRT, SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

// A run has one document open at a time; a few more leave room for callers
// that keep several.
constexpr std::size_t kMostUnfinished = 4;
constexpr int kDosBreakExitCode = 255;

struct Unfinished {
  volatile sig_atomic_t used = 0;
  int folderFd = AT_FDCWD;
  char name[PATH_MAX] = "";
};
std::array<Unfinished, kMostUnfinished> gUnfinished;
volatile sig_atomic_t gDosBreak = 1;
std::array<volatile pid_t, kMostChildProcesses> gChildren{};

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

// The children end as this process ends, and remove their own files.
void EndChildren(int sig) {
  for (const volatile pid_t& pid : gChildren)
    if (pid > 0) ::kill(pid, sig);
  for (const volatile pid_t& pid : gChildren)
    if (pid > 0) ::waitpid(pid, nullptr, 0);
}

[[noreturn]] void OnEndingSignal(int sig) {
  EndChildren(sig);
  for (Unfinished& u : gUnfinished)
    if (u.used) ::unlinkat(u.folderFd, u.name, 0);
  const bool dosBreak = sig == SIGINT && gDosBreak;
  ConsoleEndAtSignal(dosBreak);
  if (dosBreak) _exit(kDosBreakExitCode);
  // Ended by the signal itself, as the caller expects.
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace

void InstallSignalEnds(InterruptEnd interrupt) {
  gDosBreak = interrupt == InterruptEnd::DosBreak;
  struct sigaction sa {};
  sa.sa_handler = OnEndingSignal;
  // One handler at a time: a second signal waits for the first one's end.
  sa.sa_mask = EndingSignalSet();
  for (int sig : kEndingSignals) sigaction(sig, &sa, nullptr);
}

void EndByBrokenPipe() {
  // The handler's own mask: no other signal's end runs into this one.
  const sigset_t ending = EndingSignalSet();
  sigprocmask(SIG_BLOCK, &ending, nullptr);
  OnEndingSignal(SIGPIPE);
}

void NoteUnfinishedFile(int folderFd, const std::string& name) {
  if (name.size() >= sizeof gUnfinished[0].name) return;
  for (Unfinished& u : gUnfinished) {
    if (u.used) continue;
    std::memcpy(u.name, name.c_str(), name.size() + 1);
    u.folderFd = folderFd;
    u.used = 1;
    return;
  }
}

void ForgetUnfinishedFile(int folderFd, const std::string& name) {
  for (Unfinished& u : gUnfinished)
    if (u.used && u.folderFd == folderFd && name == u.name) u.used = 0;
}

void NoteChildProcess(pid_t pid) {
  for (volatile pid_t& slot : gChildren) {
    if (slot > 0) continue;
    slot = pid;
    return;
  }
}

void ForgetChildProcess(pid_t pid) {
  for (volatile pid_t& slot : gChildren)
    if (slot == pid) slot = 0;
}

void ForgetChildProcesses() {
  for (volatile pid_t& slot : gChildren) slot = 0;
}

HeldSignals::HeldSignals() {
  const sigset_t ending = EndingSignalSet();
  sigprocmask(SIG_BLOCK, &ending, &before_);
}

HeldSignals::~HeldSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

bool HeldSignals::EndIsPending() const {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (int sig : kEndingSignals)
    if (sigismember(&pending, sig) && !sigismember(&before_, sig)) return true;
  return false;
}
