// The configuration file: lines of a key field (sub-letter, key letter,
// separator) and a value, read once per conversion into the settings.
#pragma once

#include "text/short_string.h"

struct RunContext;

// Reads the file that ConfigFileName names. A file that is not there is no
// error; one that is there but cannot be opened or read ends the run with its
// failure number. A line whose setting is already given is skipped unread.
void ReadConfigFile(RunContext& ctx);
// Shows the line and ends the run with exit code 3 at once, without Abort's
// bells and pause.
[[noreturn]] void ReportBadConfigLine(RunContext& ctx, const ShortString& keyField, const ShortString& valueField);
