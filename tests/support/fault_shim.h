// Runs of the program with the fault library preloaded: the environment that
// asks it for one failing call, and the call counts it leaves behind.
#pragma once

#include <map>
#include <string>

struct Fault {
  std::string call;  // "write", "open", ...; empty: nothing fails
  long at = 0;       // which call of it, from 1
  bool all = false;  // that call and every later one
  int error = 0;     // its errno
  // That call transfers at most this many bytes ("half" for half of what was
  // asked) and the next one fails; empty for a plain failure.
  std::string shortBytes;
  int fd = -1;       // only calls on this descriptor count
  std::string path;  // only calls on a path containing this count
};

// The environment that preloads the library with the fault; countsFile, when
// given, receives the number of calls of each kind at the end of the run.
std::map<std::string, std::string> FaultEnvironment(const Fault& fault, const std::string& countsFile = {});

// The counts a run left in countsFile, by call name.
std::map<std::string, long> ReadCallCounts(const std::string& countsFile);
