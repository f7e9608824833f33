// The program's own questions: the menu, a one-digit choice and the two file
// names.
#pragma once

#include <cstdint>

struct RunContext;

std::int16_t AskNumber(RunContext& ctx);
void ShowMenu(RunContext& ctx);
void AskFileNames(RunContext& ctx);
