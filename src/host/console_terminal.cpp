// Terminal mode: the screen as 80 x 25 with a scrolling window, driven with
// ANSI sequences; keys read one at a time, lines edited by the program.
#include "host/console_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

void Out(Console& con, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(con.outFd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

void TerminalStart(Console& con) {
  if (tcgetattr(con.inFd, &con.savedTermios) == 0) {
    con.terminalSaved = true;
    termios raw = con.savedTermios;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(con.inFd, TCSANOW, &raw);
  }
  winsize ws{};
  if (ioctl(con.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) con.rows = ws.ws_row;
}

void TerminalRestore(Console& con) {
  Out(con, "\x1b[0m\x1b[r\x1b[" + std::to_string(con.rows) + ";1H\n");
  if (con.terminalSaved) {
    tcsetattr(con.inFd, TCSANOW, &con.savedTermios);
    con.terminalSaved = false;
  }
}

void TerminalWrite(Console& con, std::string_view text) {
  // The terminal is not in output post-processing for our line ends.
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      Out(con, text.substr(start, i - start));
      Out(con, "\r\n");
      start = i + 1;
    }
  }
  Out(con, text.substr(start));
}

void TerminalClearScreen(Console& con) { Out(con, "\x1b[2J\x1b[H"); }

void TerminalSetWindow(Console& con, int top, int bottom) {
  if (bottom > con.rows) bottom = con.rows;
  con.windowTop = top;
  Out(con, "\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r\x1b[" + std::to_string(top) + ";1H");
}

void TerminalClearWindow(Console& con) {
  std::string seq;
  for (int row = con.windowTop; row <= con.rows; ++row) seq += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  seq += "\x1b[" + std::to_string(con.windowTop) + ";1H";
  Out(con, seq);
}

void TerminalLowIntensity(Console& con) { Out(con, "\x1b[22m"); }

void TerminalBlink(Console& con, bool on) { Out(con, on ? "\x1b[5m" : "\x1b[25m"); }

std::string TerminalReadLine(Console& con) {
  std::string line;
  for (;;) {
    std::uint8_t c = ConsoleReadKey(con);
    if (c == '\r' || c == '\n') break;
    if (c == 0x7F || c == 0x08) {
      if (!line.empty()) {
        line.pop_back();
        Out(con, "\b \b");
      }
      continue;
    }
    line.push_back(static_cast<char>(c));
    Out(con, std::string_view(reinterpret_cast<const char*>(&c), 1));
  }
  Out(con, "\r\n");
  return line;
}
