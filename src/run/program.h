// The program driver: start-up, banner, choice of run mode and names, the job,
// and every way a run ends.
#pragma once

struct RunContext;

// Runs the whole program on a prepared context and returns the exit code;
// the exit handler has run by then.
int RunProgram(RunContext& ctx);

void ShowBanner(RunContext& ctx);
// Three bells and a line end, a pause of five seconds, exit code 3.
[[noreturn]] void Abort(RunContext& ctx);
