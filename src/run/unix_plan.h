// Which document each input of the Unix face gets, and which files are
// refused before any is converted.
#pragma once

#include <string>
#include <vector>

#include "run/unix_command_line.h"
#include "run/unix_conversion.h"

// False, with the reason in error, for inputs and outputs that the command
// line cannot name together; a single file refused gets its refusal instead.
bool PlanUnixFiles(const UnixRequest& request, const UnixRun& run, std::vector<UnixFile>& files, std::string& error);

// The document beside an input: the last extension of its name replaced by
// the format's, or the format's added to a name without one.
std::string DocumentNameFor(const std::string& input, DocumentFormat format);
