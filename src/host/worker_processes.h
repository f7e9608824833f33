// Jobs run side by side, each in a child process of its own; what a child
// writes to standard error reaches the parent's a whole line at a time.
#pragma once

#include <cstddef>
#include <string_view>

struct WorkerJobs {
  std::size_t count = 0;
  int atOnce = 1;
  void* context = nullptr;
  // In the child: runs job i and gives the child's exit code.
  int (*run)(void* context, std::size_t i) = nullptr;
  // In the parent: a whole line job i wrote to standard error, without its end.
  void (*line)(void* context, std::size_t i, std::string_view text) = nullptr;
  // In the parent: job i has ended with that exit code; -1 when a signal
  // ended it or no child could be started for it.
  void (*ended)(void* context, std::size_t i, int exitCode) = nullptr;
};

// Runs every job and returns once all have ended.
void RunWorkerJobs(const WorkerJobs& jobs);

// One per processor that this process may run on.
int ProcessorCount();
