// Whether a tool that the tests start is there, and what to install if not.
#pragma once

#include <string>

// Empty when program (a name looked up on the PATH, or a path) can be run;
// otherwise a message that names it and what provides it.
std::string MissingToolMessage(const std::string& program);
