// Message lines on standard error and the progress line beside them. The
// line is drawn from a timer's signal handler, so everything it reads is set
// with the timer's signal held back, and it formats without allocating. The
// timer sends a real-time signal of its own: SIGALRM, sent by others, ends
// the run.
#include "host/error_stream.h"

#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "host/console.h"
#include "host/host_calls.h"

namespace {

constexpr int kErrorFd = 2;
constexpr int kOutputFd = 1;
constexpr long kFirstDrawMs = 1000;
constexpr long kRedrawMs = 200;
constexpr char kClearLine[] = "\r\x1b[K";
constexpr std::size_t kNameMax = 160;
constexpr int kDefaultWidth = 80;

int ProgressSignal() { return SIGRTMIN + 1; }

struct Progress {
  timer_t timer{};
  bool timerMade = false;
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t shown = 0;
  volatile std::sig_atomic_t files = 0;
  volatile std::sig_atomic_t done = 0;
  int fd = -1;
  std::int64_t size = 0;
  char name[kNameMax] = {};
  std::size_t nameLength = 0;
  int width = kDefaultWidth;
  // A terminal that takes no screen codes (TERM dumb or not set): the line is
  // drawn over the last one with blanks, and cleared with them.
  bool plain = false;
  std::size_t shownLength = 0;
};
Progress progress;

// A closed stream loses the text, not the run.
void WriteAll(int fd, const char* data, std::size_t n) { WriteWhole(fd, data, n); }

// Holds the timer's signal back for as long as it lives.
struct TickHeld {
  sigset_t before;
  TickHeld() {
    sigset_t tick;
    sigemptyset(&tick);
    sigaddset(&tick, ProgressSignal());
    sigprocmask(SIG_BLOCK, &tick, &before);
  }
  ~TickHeld() { sigprocmask(SIG_SETMASK, &before, nullptr); }
};

// The blanks that cover a line shown before, on a terminal without codes.
void WriteBlanks(std::size_t n) {
  static constexpr char kBlanks[] = "                                                                ";
  while (n > 0) {
    const std::size_t part = std::min(n, sizeof kBlanks - 1);
    WriteAll(kErrorFd, kBlanks, part);
    n -= part;
  }
}

void ClearProgressLine() {
  if (!progress.plain) return WriteAll(kErrorFd, kClearLine, sizeof kClearLine - 1);
  WriteAll(kErrorFd, "\r", 1);
  WriteBlanks(progress.shownLength);
  WriteAll(kErrorFd, "\r", 1);
  progress.shownLength = 0;
}

// Appends text to a fixed buffer, as far as it goes, without allocating.
struct LineText {
  char text[kNameMax + 64];
  std::size_t length = 0;
  void Add(const char* s, std::size_t n) {
    n = std::min(n, sizeof text - length);
    std::memcpy(text + length, s, n);
    length += n;
  }
  void Add(const char* s) { Add(s, std::strlen(s)); }
  void Add(std::int64_t number) {
    char digits[24];
    std::size_t n = 0;
    do {
      digits[n++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0 && n < sizeof digits);
    while (n > 0) Add(&digits[--n], 1);
  }
};

// The files done of all, or the share of the one input read; nothing when
// neither can be told (one input from a pipe).
void OnTick(int) {
  const int saved = errno;
  const bool files = progress.files > 1;
  const bool share = !files && progress.fd >= 0 && progress.size > 0;
  if (progress.active && (files || share)) {
    LineText line;
    line.Add("\rzirno: ");
    if (files) {
      line.Add(progress.done);
      line.Add(" of ");
      line.Add(progress.files);
      line.Add(" files");
    } else {
      const off_t at = ::lseek(progress.fd, 0, SEEK_CUR);
      line.Add(progress.name, progress.nameLength);
      line.Add(": ");
      line.Add(std::min<std::int64_t>(100, std::max<std::int64_t>(0, at) * 100 / progress.size));
      line.Add("%");
    }
    if (!progress.plain) line.Add("\x1b[K");
    WriteAll(kErrorFd, line.text, line.length);
    // Without codes, what a longer line before left is covered.
    const std::size_t length = line.length - 1;
    if (progress.plain && length < progress.shownLength) WriteBlanks(progress.shownLength - length);
    if (length > progress.shownLength) progress.shownLength = length;
    progress.shown = 1;
  }
  errno = saved;
}

int TerminalWidth() {
  winsize size{};
  if (ioctl(kErrorFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultWidth;
}

timespec Milliseconds(long ms) { return {ms / 1000, (ms % 1000) * 1000000L}; }

void StartTimer() {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = ProgressSignal();
  if (timer_create(CLOCK_MONOTONIC, &event, &progress.timer) != 0) return;
  progress.timerMade = true;
  const itimerspec every{Milliseconds(kRedrawMs), Milliseconds(kFirstDrawMs)};
  timer_settime(progress.timer, 0, &every, nullptr);
}

void StopTimer() {
  if (progress.timerMade) timer_delete(progress.timer);
  progress.timerMade = false;
}

}  // namespace

void WriteErrorLine(std::string_view line) {
  std::string whole(line);
  whole += '\n';
  TickHeld held;
  if (progress.shown) {
    ClearProgressLine();
    progress.shown = 0;
  }
  WriteAll(kErrorFd, whole.data(), whole.size());
}

bool WriteStandardOutput(std::string_view text, int& error) {
  if (WriteWhole(kOutputFd, text.data(), text.size())) return true;
  error = errno;
  return false;
}

bool ErrorStreamIsTerminal() { return isatty(kErrorFd) == 1; }

void ProgressBegin(int files) {
  if (!ErrorStreamIsTerminal()) return;
  {
    TickHeld held;
    progress.files = files;
    progress.done = 0;
    progress.fd = -1;
    progress.width = TerminalWidth();
    progress.plain = !TermTakesScreenCodes();
    progress.shownLength = 0;
    progress.active = 1;
  }
  struct sigaction sa {};
  sa.sa_handler = OnTick;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(ProgressSignal(), &sa, nullptr);
  StartTimer();
}

void ProgressFilesDone(int files) { progress.done = files; }

void ProgressWatchInput(int fd, std::int64_t size, std::string_view name) {
  TickHeld held;
  // The line must fit the terminal's width, or redrawing it in place would
  // leave its first rows behind.
  const std::size_t room = static_cast<std::size_t>(std::max(10, progress.width - 20));
  std::size_t n = std::min({name.size(), room, kNameMax});
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memcpy(progress.name, name.data(), n);
  progress.nameLength = n;
  progress.size = size;
  progress.fd = fd;
}

void ProgressEnd() {
  if (!progress.active) return;
  StopTimer();
  TickHeld held;
  // The handler stays: a signal already on its way must find it.
  progress.active = 0;
  progress.fd = -1;
  if (progress.shown) ClearProgressLine();
  progress.shown = 0;
}

// A child has no timer of its parent's.
void ProgressForget() {
  progress.timerMade = false;
  progress.active = 0;
  progress.shown = 0;
  progress.fd = -1;
}
