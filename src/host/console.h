// The text screen: an 80 x 25 terminal driven with ANSI sequences, or plain
// standard input and output for scripts, or memory for in-process runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class ConsoleMode { Terminal, Plain, Memory };

// A typed line keeps at most this many characters; the rest of it is dropped.
constexpr std::size_t kTypedLineMax = 255;

struct Console {
  ConsoleMode mode = ConsoleMode::Memory;
  int inFd = 0;
  int outFd = 1;
  // Length of every timed wait, from ZIRNO_PAUSE_MS; -1 means as asked.
  int pauseMs = -1;
  // Standard input is read in blocks; the bytes of a block not yet taken.
  std::uint8_t inBlock[4096];
  std::size_t inBlockPos = 0;
  std::size_t inBlockLen = 0;

  // Memory mode: what the user types, and everything the program writes
  // (exactly as plain mode would write it to standard output).
  std::string input;
  std::size_t inputPos = 0;
  std::string output;
  // Memory mode does not sleep; it adds up the waits asked for.
  long waitedMs = 0;

  // Terminal mode: whether the terminal takes screen codes (TERM names one
  // that does), the terminal's rows and the scrolling window.
  bool screenCodes = true;
  int rows = 25;
  int windowTop = 1;
  int windowBottom = 25;

  // When set, each whole line written goes here, without its line end,
  // instead of where the mode writes: the Unix face says a run's messages its
  // own way.
  void (*lineSink)(void* context, std::string_view line) = nullptr;
  void* lineSinkContext = nullptr;
  std::string sinkLine;  // the part of a line written so far
};

// Whether TERM names a terminal that takes screen codes: set, and not "dumb".
bool TermTakesScreenCodes();

// Chooses terminal or plain mode from standard input and output and reads
// ZIRNO_PAUSE_MS. A terminal that TERM does not name, or names "dumb", gets
// plain text: no clearing, window, attributes or cursor moves, while keys are
// still read one at a time.
void ConsoleStart(Console& con);
// Gives the terminal back as it was found: its mode, no scrolling region,
// attributes reset, the cursor below the last line written; and standard
// input, when it is a file, at the first byte the run did not take. Safe to
// call more than once; a stop (Ctrl-Z) gives the terminal back the same way.
void ConsoleRestore(Console& con);
// For the handler of a signal that ends the run (async-signal-safe): writes
// "^C" and a line end when showBreak and the console takes it at once, and
// gives the terminal back as ConsoleRestore does.
void ConsoleEndAtSignal(bool showBreak);
// A console that reads the typed input from text and writes into con.output.
void ConsoleStartMemory(Console& con, std::string typed);

// Every write and key read first acts on a Ctrl-Break marked by RequestBreak:
// it writes "^C" and a line end and ends the run with exit code 255.
void ConsoleWrite(Console& con, std::string_view text);
void ConsoleWriteLine(Console& con, std::string_view text = {});

void ConsoleClearScreen(Console& con);
// Confines output to rows top..bottom and puts the cursor at the window's top.
void ConsoleSetWindow(Console& con, int top, int bottom);
// Clears the window only, cursor to its top left corner.
void ConsoleClearWindow(Console& con);
void ConsoleLowIntensity(Console& con);
void ConsoleBlink(Console& con, bool on);

// One key, without echo and without Enter. In plain and memory mode CR and LF
// are skipped. End of input or a read error ends the run as Ctrl-Break does.
std::uint8_t ConsoleReadKey(Console& con);
// A typed line with echo and Backspace, without its line end, cut to
// kTypedLineMax characters. End of input ends the run as Ctrl-Break does; in
// plain mode a last line without its line end still counts. A read error
// ends the run in the same way, even in the middle of a line. On a terminal
// the end-of-input key (Ctrl-D) is the end of input, and the sequences of
// cursor and function keys are dropped.
std::string ConsoleReadLine(Console& con);
void ConsoleWait(Console& con, int ms);

// Marks a Ctrl-Break for a run driven in-process: the next key read or
// console write ends the run as Ctrl-C does.
void RequestBreak();
void ClearBreak();
