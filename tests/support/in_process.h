// Runs the whole program inside the test process: a fresh run state, a memory
// console fed with what the user types, the given parameters and drives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "run/run_context.h"

struct InProcessResult {
  int exitCode = -1;
  // Everything written to the console, as plain mode would write it.
  std::string out;
  // The timed waits asked for, added up; the memory console does not sleep.
  long waitedMs = 0;
  // The run's state as the run left it, for checks of settings or names.
  std::unique_ptr<RunContext> ctx;
};

// Drives from letter to host folder; hostCwd gives each drive its current
// directory (C:\WORK when hostCwd is the folder "work" below C's folder).
Drives TestDrives(const std::map<char, std::string>& folders, const std::string& hostCwd = {});

// typed is what the user types: lines end with "\n", keys are single bytes.
InProcessResult RunInProcess(const std::vector<std::string>& params, const std::string& typed,
                             const Drives& drives);
