// The end of a conversion: what is still open is closed, the rest of the
// buffer written, and the run ends normally.
#pragma once

struct RunContext;

[[noreturn]] void FinishOutput(RunContext& ctx);
void ShowWp42Warning(RunContext& ctx);
