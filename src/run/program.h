// The program driver: start-up, banner, choice of run mode and names, the job,
// and every way a run ends.
#pragma once

struct RunContext;

// Runs the whole program on a prepared context and returns the exit code;
// the exit handler has run by then.
int RunProgram(RunContext& ctx);

void ShowBanner(RunContext& ctx);
