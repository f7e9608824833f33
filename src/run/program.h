// The program driver: start-up, banner, choice of run mode and names, the job,
// and every way a run ends.
#pragma once

#include <string>
#include <vector>

struct RunContext;

// Every command line but none and one that begins with a number; a lone
// request for the help or the version too.
bool TakesUnixFace(const std::vector<std::string>& params);

// Runs the whole program on a prepared context and returns the exit code;
// the exit handler has run by then.
int RunProgram(RunContext& ctx);

void ShowBanner(RunContext& ctx);
