// Process runs for the benchmark: posix_spawn, wait4 for the peak resident
// set, and callgrind's count of instructions.
#include "measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double seconds = 0;
  long peakKb = 0;
};

Run RunOnce(const Command& argv, const std::string& folder, const char* errorsTo) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorsTo, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKb = usage.ru_maxrss;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// Each run starts with nothing waiting for the disk: otherwise replacing the
// last run's output waits for its write-back, and the figure measures the
// disk more than the program.
Run RunAfterSync(const Command& argv, const std::string& folder) {
  sync();
  return RunOnce(argv, folder, "/dev/null");
}

}  // namespace

double SecondsOfOneRun(const Command& argv, const std::string& folder) { return RunAfterSync(argv, folder).seconds; }

std::vector<Timing> MeasureTogether(const std::vector<Command>& commands, const std::string& folder, int times) {
  std::vector<std::vector<double>> seconds(commands.size());
  std::vector<Timing> timings(commands.size());
  for (Timing& t : timings) t.ok = true;
  for (int round = 0; round < times; ++round) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      const Run run = RunAfterSync(commands[c], folder);
      timings[c].ok = timings[c].ok && run.ok;
      seconds[c].push_back(run.seconds);
    }
  }
  for (std::size_t c = 0; c < commands.size(); ++c) {
    // A started program's peak memory counts the memory of the process that
    // started it: a small program in between keeps the benchmark's own out.
    Command viaEnv = {"/usr/bin/env"};
    viaEnv.insert(viaEnv.end(), commands[c].begin(), commands[c].end());
    timings[c].peakMb = static_cast<double>(RunOnce(viaEnv, folder, "/dev/null").peakKb) / 1024;
    std::sort(seconds[c].begin(), seconds[c].end());
    timings[c].medianSeconds = seconds[c][seconds[c].size() / 2];
  }
  return timings;
}

Timing Measure(const Command& argv, const std::string& folder, int times) {
  return MeasureTogether({argv}, folder, times)[0];
}

double Instructions(const Command& argv, const std::string& folder) {
  if (std::system("command -v valgrind >/dev/null 2>&1") != 0) return -1;
  std::vector<std::string> args = {"/usr/bin/env", "valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
  args.insert(args.end(), argv.begin(), argv.end());
  const std::string report = folder + "/callgrind.txt";
  if (!RunOnce(args, folder, report.c_str()).ok) return -1;
  std::FILE* f = std::fopen(report.c_str(), "r");
  if (!f) return -1;
  char line[512];
  double count = -1;
  while (std::fgets(line, sizeof line, f)) {
    const char* at = std::strstr(line, "Collected : ");
    if (at) count = std::strtod(at + 12, nullptr);
  }
  std::fclose(f);
  return count;
}
