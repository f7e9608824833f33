// Terminal mode: the screen as 80 x 25 with a scrolling window, driven with
// ANSI sequences; keys read one at a time, lines edited by the program.
#include "host/console_terminal.h"

#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kEsc = 0x1B;
constexpr char kBackspace = 0x08;
constexpr char kDelete = 0x7F;

// What the signal handlers need to give the terminal back; they may use only
// async-signal-safe calls, so the texts are prepared beforehand.
struct TerminalState {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t lineStarted = 0;
  volatile std::sig_atomic_t screenCodes = 1;
  int inFd = 0;
  int outFd = 1;
  termios saved{};
  termios raw{};
  char resume[64] = "";  // the window and the cursor after a stop
};
TerminalState gTerm;

// Attributes off, scrolling region off; DECSC/DECRC keep the cursor where it
// is, since resetting the region would move it to the top.
constexpr char kResetScreen[] = "\x1b[0m\x1b" "7\x1b[r\x1b" "8";

void Out(int fd, const char* text, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, text, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a closed terminal loses the text, not the run
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

void Out(std::string_view text) { Out(gTerm.outFd, text.data(), text.size()); }

// A screen code, for a terminal that takes them; true when it was written.
bool ScreenCode(std::string_view code) {
  if (!gTerm.screenCodes) return false;
  Out(code);
  return true;
}

void GiveBack() {
  if (!gTerm.active) return;
  gTerm.active = 0;
  if (gTerm.screenCodes) Out(gTerm.outFd, kResetScreen, sizeof kResetScreen - 1);
  if (gTerm.lineStarted) Out(gTerm.outFd, "\r\n", 2);
  tcsetattr(gTerm.inFd, TCSADRAIN, &gTerm.saved);
}

void OnStop(int) {
  int saved = errno;
  bool wasActive = gTerm.active;
  GiveBack();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Here the process has been continued.
  signal(SIGTSTP, OnStop);
  if (wasActive) {
    tcsetattr(gTerm.inFd, TCSADRAIN, &gTerm.raw);
    Out(gTerm.outFd, gTerm.resume, std::strlen(gTerm.resume));
    gTerm.lineStarted = 0;
    gTerm.active = 1;
  }
  errno = saved;
}

void PrepareResume(int top, int bottom) {
  if (!gTerm.screenCodes) return;
  std::snprintf(gTerm.resume, sizeof gTerm.resume, "\x1b[%d;%dr\x1b[%d;1H", top, bottom, bottom);
}

// True when another byte arrives within a moment: the rest of the sequence
// that a cursor or function key sends.
bool MoreInputSoon(Console& con) {
  if (con.inBlockPos < con.inBlockLen) return true;
  fd_set in;
  FD_ZERO(&in);
  FD_SET(con.inFd, &in);
  timeval wait{0, 50000};
  return select(con.inFd + 1, &in, nullptr, nullptr, &wait) > 0;
}

// Drops what a special key sends after its ESC, so that it never lands in a
// typed line: ESC [ ... final byte, or ESC O and one byte.
void SkipKeySequence(Console& con) {
  if (!MoreInputSoon(con)) return;
  std::uint8_t c = ConsoleReadKey(con);
  if (c == 'O') {
    if (MoreInputSoon(con)) ConsoleReadKey(con);
    return;
  }
  if (c != '[') return;
  while (MoreInputSoon(con)) {
    c = ConsoleReadKey(con);
    if (c >= 0x40 && c <= 0x7E) return;
  }
}

}  // namespace

void TerminalStart(Console& con) {
  gTerm.inFd = con.inFd;
  gTerm.outFd = con.outFd;
  gTerm.screenCodes = con.screenCodes;
  winsize ws{};
  if (ioctl(con.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) con.rows = ws.ws_row;
  con.windowTop = 1;
  con.windowBottom = con.rows;
  PrepareResume(1, con.rows);
  if (tcgetattr(con.inFd, &gTerm.saved) != 0) return;
  gTerm.raw = gTerm.saved;
  // Keys one at a time and unechoed; Enter arrives as CR, as on DOS. ISIG
  // stays, so Ctrl-C is SIGINT.
  gTerm.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  gTerm.raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  gTerm.raw.c_cc[VMIN] = 1;
  gTerm.raw.c_cc[VTIME] = 0;
  signal(SIGTSTP, OnStop);
  gTerm.lineStarted = 0;
  gTerm.active = 1;
  tcsetattr(con.inFd, TCSADRAIN, &gTerm.raw);
}

void TerminalRestore(Console&) { GiveBack(); }

void TerminalEndAtSignal(bool showBreak) {
  if (showBreak) {
    Out(gTerm.outFd, "^C\r\n", 4);
    gTerm.lineStarted = 0;
  }
  GiveBack();
}

void TerminalWrite(Console&, std::string_view text) {
  // Line ends as CR LF whatever the terminal's output settings; control
  // bytes other than these become "?" so that typed or read text cannot
  // send the terminal sequences of its own.
  std::string shown;
  shown.reserve(text.size() + 8);
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\r\n";
      gTerm.lineStarted = 0;
    } else if (c == '\r' || c == '\a' || c == kBackspace || c == '\t') {
      shown.push_back(c);
    } else if (byte < 0x20 || c == kDelete) {
      shown.push_back('?');
      gTerm.lineStarted = 1;
    } else {
      shown.push_back(c);
      gTerm.lineStarted = 1;
    }
  }
  Out(shown);
}

void TerminalClearScreen(Console&) {
  if (ScreenCode("\x1b[2J\x1b[H")) gTerm.lineStarted = 0;
}

void TerminalSetWindow(Console& con, int top, int bottom) {
  // A window that reaches the 25th row reaches the terminal's last row.
  if (bottom >= 25 || bottom > con.rows) bottom = con.rows;
  if (top < 1 || top >= bottom) top = 1;
  con.windowTop = top;
  con.windowBottom = bottom;
  PrepareResume(top, bottom);
  const std::string region = "\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r";
  if (ScreenCode(region + "\x1b[" + std::to_string(top) + ";1H")) gTerm.lineStarted = 0;
}

void TerminalClearWindow(Console& con) {
  std::string seq;
  for (int row = con.windowTop; row <= con.windowBottom; ++row)
    seq += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  seq += "\x1b[" + std::to_string(con.windowTop) + ";1H";
  if (ScreenCode(seq)) gTerm.lineStarted = 0;
}

void TerminalLowIntensity(Console&) { ScreenCode("\x1b[22m"); }

void TerminalBlink(Console&, bool on) { ScreenCode(on ? "\x1b[5m" : "\x1b[25m"); }

bool TerminalIsEndKey(std::uint8_t key) {
  cc_t end = gTerm.saved.c_cc[VEOF];
  return gTerm.active && end != _POSIX_VDISABLE && key == end;
}

std::string TerminalReadLine(Console& con) {
  std::string line;
  for (;;) {
    std::uint8_t c = ConsoleReadKey(con);
    if (c == '\r' || c == '\n') break;
    if (c == kDelete || c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        Out("\b \b");
      }
    } else if (c == kEsc) {
      SkipKeySequence(con);
    } else if (c >= 0x20 && line.size() < kTypedLineMax) {
      line.push_back(static_cast<char>(c));
      TerminalWrite(con, std::string_view(line).substr(line.size() - 1));
    }
  }
  TerminalWrite(con, "\n");
  return line;
}
