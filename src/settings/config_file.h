// The configuration file: lines of a key field (sub-letter, key letter,
// separator) and a value, read once per conversion into the settings.
#pragma once

#include "host/console.h"
#include "host/drives.h"
#include "settings/conversion_settings.h"

// Reads the file that ConfigFileName names; a file that cannot be opened is
// taken as absent. A line whose setting is already given is skipped unread.
// A bad line is shown and ends the run with exit code 3 at once, without the
// orderly stop's bells and pause.
void ReadConfigFile(const Drives& drives, Console& con, ConversionSettings& settings);
