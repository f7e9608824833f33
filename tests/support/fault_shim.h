// Runs of the program with the fault library preloaded: the environment that
// asks it for one failing call, and the call counts it leaves behind.
#pragma once

#include <cerrno>
#include <map>
#include <string>

#include "support/process_runner.h"

struct Fault {
  std::string call;  // "write", "open", ...; empty: nothing fails
  long at = 0;       // which call of it, from 1
  bool all = false;  // that call and every later one
  int error = EIO;   // its errno
  // That call transfers at most this many bytes ("half" for half of what was
  // asked) and the next one fails; empty for a plain failure.
  std::string shortBytes;
  int fd = -1;       // only calls on this descriptor count
  std::string path;  // only calls on a path containing this count
  long slowMs = 0;   // every counted read waits this long first
};

// A run of the program that the library reaches, drive C in driveC, started
// in cwd, with the fault; countsFile, when given, receives the number of
// calls of each kind at the end of the run.
ZirnoSetup FaultSetup(const Fault& fault, const std::string& driveC, const std::string& cwd,
                      const std::string& countsFile = {});

// The counts a run left in countsFile, by call name.
std::map<std::string, long> ReadCallCounts(const std::string& countsFile);
