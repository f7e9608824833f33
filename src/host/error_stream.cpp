// Message lines on standard error and the progress line beside them. The
// line is drawn from a timer's signal handler, so everything it reads is set
// with the timer's signal held back, and it formats without allocating.
#include "host/error_stream.h"

#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr int kErrorFd = 2;
constexpr int kOutputFd = 1;
constexpr long kFirstDrawMs = 1000;
constexpr long kRedrawMs = 200;
constexpr char kClearLine[] = "\r\x1b[K";
constexpr std::size_t kNameMax = 160;
constexpr int kDefaultWidth = 80;

struct Progress {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t shown = 0;
  volatile std::sig_atomic_t files = 0;
  volatile std::sig_atomic_t done = 0;
  int fd = -1;
  std::int64_t size = 0;
  char name[kNameMax] = {};
  std::size_t nameLength = 0;
  int width = kDefaultWidth;
};
Progress progress;

void WriteAll(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t put = ::write(fd, data, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // a closed stream loses the text, not the run
    data += put;
    n -= static_cast<std::size_t>(put);
  }
}

// Holds the timer's signal back for as long as it lives.
struct AlarmHeld {
  sigset_t before;
  AlarmHeld() {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarm, &before);
  }
  ~AlarmHeld() { sigprocmask(SIG_SETMASK, &before, nullptr); }
};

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

void OnAlarm(int) {
  const int saved = errno;
  if (progress.active) {
    LineText line;
    line.Add("\rzirno: ");
    if (progress.files > 1) {
      line.Add(progress.done);
      line.Add(" of ");
      line.Add(progress.files);
      line.Add(" files");
    } else if (progress.fd >= 0 && progress.size > 0) {
      const off_t at = ::lseek(progress.fd, 0, SEEK_CUR);
      line.Add(progress.name, progress.nameLength);
      line.Add(": ");
      line.Add(std::min<std::int64_t>(100, std::max<std::int64_t>(0, at) * 100 / progress.size));
      line.Add("%");
    }
    line.Add("\x1b[K");
    if (progress.files > 1 || progress.fd >= 0) {
      WriteAll(kErrorFd, line.text, line.length);
      progress.shown = 1;
    }
  }
  errno = saved;
}

int TerminalWidth() {
  winsize size{};
  if (ioctl(kErrorFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultWidth;
}

void SetTimer(long firstMs, long everyMs) {
  itimerval timer{};
  timer.it_value.tv_sec = firstMs / 1000;
  timer.it_value.tv_usec = (firstMs % 1000) * 1000;
  timer.it_interval.tv_sec = everyMs / 1000;
  timer.it_interval.tv_usec = (everyMs % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

void WriteErrorLine(std::string_view line) {
  std::string whole(line);
  whole += '\n';
  AlarmHeld held;
  if (progress.shown) {
    WriteAll(kErrorFd, kClearLine, sizeof kClearLine - 1);
    progress.shown = 0;
  }
  WriteAll(kErrorFd, whole.data(), whole.size());
}

void WriteStandardOutput(std::string_view text) { WriteAll(kOutputFd, text.data(), text.size()); }

bool ErrorStreamIsTerminal() { return isatty(kErrorFd) == 1; }

void ProgressBegin(int files) {
  if (!ErrorStreamIsTerminal()) return;
  {
    AlarmHeld held;
    progress.files = files;
    progress.done = 0;
    progress.fd = -1;
    progress.width = TerminalWidth();
    progress.active = 1;
  }
  struct sigaction sa {};
  sa.sa_handler = OnAlarm;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &sa, nullptr);
  SetTimer(kFirstDrawMs, kRedrawMs);
}

void ProgressFilesDone(int files) { progress.done = files; }

void ProgressWatchInput(int fd, std::int64_t size, std::string_view name) {
  AlarmHeld held;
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
  SetTimer(0, 0);
  AlarmHeld held;
  // The handler stays: a signal already on its way must find it.
  progress.active = 0;
  progress.fd = -1;
  if (progress.shown) WriteAll(kErrorFd, kClearLine, sizeof kClearLine - 1);
  progress.shown = 0;
}

void ProgressForget() {
  SetTimer(0, 0);
  progress.active = 0;
  progress.shown = 0;
  progress.fd = -1;
}
