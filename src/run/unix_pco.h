// The Unix face's .PCO copy: zirno --pco IN.PCO -o OUT.PCO, the underline
// codes of the copy changed as run mode 2 changes them.
#pragma once

#include "run/unix_command_line.h"

// Returns the exit status: 0 copied, 1 the file refused or failed, 2 a
// command line that cannot be followed.
int RunUnixPcoCopy(const UnixRequest& request);
