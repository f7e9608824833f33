// The configuration file: lines of a key field (sub-letter, key letter,
// separator) and a value, read once per conversion into the settings.
#pragma once

#include <cstdint>

#include "host/console.h"
#include "host/drives.h"
#include "host/files.h"
#include "settings/conversion_settings.h"

// Reads the file that configFileName names. A file that is not there is no
// error; one that is there but cannot be opened or read ends the run with its
// failure number. A line whose setting is already given is skipped unread.
// A bad line is shown and ends the run with exit code 3 at once, without the
// orderly stop's bells and pause.
void ReadConfigFile(const Drives& drives, Console& con, ConversionSettings& settings);
// Reads the lines of an open configuration file by the same rules; while a
// line is taken, lineNumber is its number in the file, for the messages
// that name it.
void ReadConfigLines(TextInput& in, Console& con, ConversionSettings& settings, std::int64_t& lineNumber);
