// Terminal mode of the console: ANSI/VT100 sequences and a non-canonical
// terminal. Used only by console.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/console.h"

void TerminalStart(Console& con);
void TerminalRestore(Console& con);
// For the handler of a signal that ends the run: "^C" when showBreak, then
// the terminal given back; async-signal-safe.
void TerminalEndAtSignal(bool showBreak);
void TerminalWrite(Console& con, std::string_view text);
void TerminalClearScreen(Console& con);
void TerminalSetWindow(Console& con, int top, int bottom);
void TerminalClearWindow(Console& con);
void TerminalLowIntensity(Console& con);
void TerminalBlink(Console& con, bool on);
std::string TerminalReadLine(Console& con);
// The terminal's end-of-input key (Ctrl-D as a rule), which non-canonical
// mode delivers as a byte.
bool TerminalIsEndKey(std::uint8_t key);
