// Options from the fourth command-line parameter on: each fixes one setting
// and marks it given, or names the configuration file.
#pragma once

#include "text/short_string.h"

struct RunContext;

// Reads ctx.params[3..] in order; a later option for a setting wins. The first
// bad parameter ends the run, after the options before it have been applied.
void ReadCommandOptions(RunContext& ctx);
// Y at position 5 sets the setting true, N false; anything else is a bad parameter.
void TakeYesNoOption(RunContext& ctx, bool& setting, const ShortString& param);
// The parameter as upper-cased, then Abort.
[[noreturn]] void ReportBadParameter(RunContext& ctx, const ShortString& param);
