// The Unix face: every command line that does not begin with a number. No
// banner, screen, bell, pause or question; messages on standard error.
#pragma once

#include <string>
#include <vector>

enum UnixExit : int {
  kUnixAllConverted = 0,
  kUnixSomeFailed = 1,  // the others were converted
  kUnixCannotFollow = 2,  // a command line or configuration; nothing was written
};

// True for a command line that the DOS face takes: none, or one whose first
// argument is a whole number.
bool IsDosCommandLine(const std::vector<std::string>& args);

// Runs the face on the arguments (the program's name left out) and returns
// the exit status.
int RunUnixFace(const std::vector<std::string>& args);
