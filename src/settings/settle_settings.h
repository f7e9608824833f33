// Brings options, configuration file and layout questions together, in that
// priority, before a conversion reads its first line.
#pragma once

struct RunContext;

// Returns with the settings final, or ends the run.
void SettleSettings(RunContext& ctx);
