// The Unix face's settings and format, settled once for all its files: the
// long options, then the configuration file, then the defaults.
#pragma once

#include <string>

#include "run/unix_command_line.h"
#include "run/unix_conversion.h"

// False when the run cannot go on; the reason is in error, or, for a
// configuration file, was told with the file and its line.
bool SettleUnixRun(const UnixRequest& request, UnixRun& run, std::string& error);

// The extension of a path's last component, without its full stop; empty
// when it has none (a name that only begins with a full stop has none).
std::string ExtensionOf(const std::string& path);
