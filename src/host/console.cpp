// Console in plain and memory mode, Ctrl-Break and timed waits; terminal mode
// adds its escape sequences in console_terminal.cpp.
#include "host/console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "host/console_terminal.h"
#include "host/run_end.h"

namespace {

// A Ctrl-Break marked for a run driven in-process; a real Ctrl-C ends the
// process from its signal handler.
volatile std::sig_atomic_t breakRequested = 0;

// What the signal handler needs of the console, kept when it starts.
struct SignalConsole {
  volatile std::sig_atomic_t terminal = 0;
  volatile std::sig_atomic_t outFd = 1;
};
SignalConsole gSignalConsole;

void RawWrite(Console& con, std::string_view text) {
  if (con.mode == ConsoleMode::Memory) {
    con.output.append(text);
    return;
  }
  while (!text.empty()) {
    ssize_t n = ::write(con.outFd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a closed console loses the text, not the run
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void Sink(Console& con, std::string_view text) {
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    con.sinkLine.append(text.substr(0, end));
    con.lineSink(con.lineSinkContext, con.sinkLine);
    con.sinkLine.clear();
  }
  con.sinkLine.append(text);
}

void Put(Console& con, std::string_view text) {
  if (con.lineSink) Sink(con, text);
  else if (con.mode == ConsoleMode::Terminal) TerminalWrite(con, text);
  else RawWrite(con, text);
}

[[noreturn]] void EndByBreak(Console& con) {
  breakRequested = 0;
  Put(con, "^C\n");
  EndRun(255, EndKind::Interrupted);
}

void CheckBreak(Console& con) {
  if (breakRequested) EndByBreak(con);
}

constexpr int kEndOfInput = -1;
constexpr int kReadFailed = -2;

// Takes the next block of standard input; false at its end or on a read
// error, with the reason in result.
bool FillInputBlock(Console& con, int& result) {
  for (;;) {
    ssize_t n = ::read(con.inFd, con.inBlock, sizeof con.inBlock);
    if (n > 0) {
      con.inBlockPos = 0;
      con.inBlockLen = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    result = n == 0 ? kEndOfInput : kReadFailed;
    return false;
  }
}

// One byte of input; kEndOfInput or kReadFailed when there is none.
int ReadByte(Console& con) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Memory) {
    if (con.inputPos >= con.input.size()) return kEndOfInput;
    return static_cast<unsigned char>(con.input[con.inputPos++]);
  }
  if (int result = 0; con.inBlockPos >= con.inBlockLen && !FillInputBlock(con, result)) return result;
  return con.inBlock[con.inBlockPos++];
}

// A write now would not wait: a console that takes nothing loses the "^C".
bool WritableNow(int fd) {
  pollfd p{fd, POLLOUT, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLOUT) != 0;
}

}  // namespace

void RequestBreak() { breakRequested = 1; }
void ClearBreak() { breakRequested = 0; }

bool TermTakesScreenCodes() {
  const char* term = std::getenv("TERM");
  return term && *term && std::string_view(term) != "dumb";
}

void ConsoleStart(Console& con) {
  con.mode = (isatty(con.inFd) && isatty(con.outFd)) ? ConsoleMode::Terminal : ConsoleMode::Plain;
  con.screenCodes = TermTakesScreenCodes();
  if (const char* pause = std::getenv("ZIRNO_PAUSE_MS")) {
    char* end = nullptr;
    long ms = std::strtol(pause, &end, 10);
    if (end != pause && *end == '\0' && ms >= 0 && ms <= INT_MAX) con.pauseMs = static_cast<int>(ms);
  }
  // A reader that has gone away makes writes fail, which they survive.
  signal(SIGPIPE, SIG_IGN);
  gSignalConsole.outFd = con.outFd;
  gSignalConsole.terminal = con.mode == ConsoleMode::Terminal;
  if (con.mode == ConsoleMode::Terminal) TerminalStart(con);
}

void ConsoleEndAtSignal(bool showBreak) {
  if (gSignalConsole.terminal) {
    TerminalEndAtSignal(showBreak);
  } else if (showBreak && WritableNow(gSignalConsole.outFd)) {
    while (::write(gSignalConsole.outFd, "^C\n", 3) < 0 && errno == EINTR) {
    }
  }
}

void ConsoleRestore(Console& con) {
  if (con.mode == ConsoleMode::Terminal) TerminalRestore(con);
  // Input read ahead in a block but never taken goes back to a seekable
  // standard input, so that a command after this one reads on from there.
  if (con.mode != ConsoleMode::Memory && con.inBlockPos < con.inBlockLen) {
    ::lseek(con.inFd, -static_cast<off_t>(con.inBlockLen - con.inBlockPos), SEEK_CUR);
    con.inBlockPos = con.inBlockLen;
  }
}

void ConsoleStartMemory(Console& con, std::string typed) {
  con.mode = ConsoleMode::Memory;
  con.input = std::move(typed);
  con.inputPos = 0;
  con.output.clear();
  con.waitedMs = 0;
}

void ConsoleWrite(Console& con, std::string_view text) {
  CheckBreak(con);
  Put(con, text);
}

// A line and its end in one write: half the calls for a run's messages.
void ConsoleWriteLine(Console& con, std::string_view text) {
  std::string line(text);
  line += '\n';
  ConsoleWrite(con, line);
}

void ConsoleClearScreen(Console& con) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Terminal) TerminalClearScreen(con);
}

void ConsoleSetWindow(Console& con, int top, int bottom) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Terminal) TerminalSetWindow(con, top, bottom);
}

void ConsoleClearWindow(Console& con) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Terminal) TerminalClearWindow(con);
}

void ConsoleLowIntensity(Console& con) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Terminal) TerminalLowIntensity(con);
}

void ConsoleBlink(Console& con, bool on) {
  CheckBreak(con);
  if (con.mode == ConsoleMode::Terminal) TerminalBlink(con, on);
}

std::uint8_t ConsoleReadKey(Console& con) {
  for (;;) {
    int c = ReadByte(con);
    if (c < 0) EndByBreak(con);
    // A terminal without ISIG delivers Ctrl-C as a byte; its end-of-input
    // key is what the end of a file is to plain mode.
    if (con.mode == ConsoleMode::Terminal && (c == 3 || TerminalIsEndKey(static_cast<std::uint8_t>(c))))
      EndByBreak(con);
    if (con.mode != ConsoleMode::Terminal && (c == '\r' || c == '\n')) continue;
    return static_cast<std::uint8_t>(c);
  }
}

std::string ConsoleReadLine(Console& con) {
  if (con.mode == ConsoleMode::Terminal) return TerminalReadLine(con);
  std::string line;
  for (;;) {
    int c = ReadByte(con);
    // A line cut short by a read error is no answer: taking it would shift
    // every later answer to the wrong prompt.
    if (c == kReadFailed) EndByBreak(con);
    // A last answer without its line end still counts; only a prompt that
    // gets nothing at all ends the run.
    if (c == kEndOfInput && line.empty()) EndByBreak(con);
    if (c == kEndOfInput || c == '\n') break;
    // One more than is kept, so that a CR before the line end is still seen.
    if (line.size() <= kTypedLineMax) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kTypedLineMax) line.resize(kTypedLineMax);
  RawWrite(con, line + "\n");
  return line;
}

void ConsoleWait(Console& con, int ms) {
  if (con.pauseMs >= 0) ms = con.pauseMs;
  if (ms < 0) ms = 0;
  if (con.mode == ConsoleMode::Memory) {
    con.waitedMs += ms;
    return;
  }
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
