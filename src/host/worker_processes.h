// Jobs run side by side in worker processes, each worker taking the next job
// until none is left; what a worker writes to standard error reaches the
// parent's a whole line at a time.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct WorkerJobs {
  std::size_t count = 0;
  int workers = 1;
  void* context = nullptr;
  // In a worker: runs job i; true when it was done.
  bool (*run)(void* context, std::size_t i) = nullptr;
  // In the parent: a whole line a worker wrote to standard error, without its end.
  void (*line)(void* context, std::string_view text) = nullptr;
  // In the parent, now and then: how many jobs have ended so far.
  void (*ended)(void* context, std::size_t jobs) = nullptr;
};

enum class JobResult : signed char {
  Failed,
  Done,
  // Its worker ended, by a signal or a crash, before the job did.
  Lost,
};

// Runs every job and returns once all have ended, with each job's result.
// Where no worker can be started, the jobs run in this process.
std::vector<JobResult> RunWorkerJobs(const WorkerJobs& jobs);

// One per processor that this process may run on.
int ProcessorCount();
