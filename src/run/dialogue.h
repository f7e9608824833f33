// The program's own questions: the menu, a one-digit choice, yes or no, and
// the two file names.
#pragma once

#include <cstdint>

struct RunContext;

std::int16_t AskNumber(RunContext& ctx);
// The key as typed: Y, y, N or n.
char AskYesNo(RunContext& ctx);
void ShowMenu(RunContext& ctx);
void AskFileNames(RunContext& ctx);
