// Starts a child per job, at most atOnce at a time, and reads each child's
// standard error through a pipe of its own until the child has ended.
#include "host/worker_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "host/error_stream.h"
#include "host/interrupted.h"
#include "host/signals.h"

namespace {

struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::size_t job = 0;
  std::string partial;  // the start of a line whose end has not come yet
};

[[noreturn]] void BeChild(const WorkerJobs& jobs, std::size_t i, int writeFd) {
  dup2(writeFd, 2);
  ::close(writeFd);
  ProgressForget();
  _exit(jobs.run(jobs.context, i));
}

bool Start(const WorkerJobs& jobs, std::size_t i, Child& child) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  pid_t pid;
  {
    // A signal that ends the run finds the new child noted, and ends it too.
    HeldSignals held;
    pid = fork();
    if (pid == 0) ForgetChildProcesses();
    else if (pid > 0) NoteChildProcess(pid);
  }
  if (pid == 0) {
    ::close(ends[0]);
    BeChild(jobs, i, ends[1]);
  }
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    return false;
  }
  child = {pid, ends[0], i, {}};
  return true;
}

void PassLines(const WorkerJobs& jobs, Child& child) {
  std::size_t start = 0;
  for (std::size_t end; (end = child.partial.find('\n', start)) != std::string::npos; start = end + 1)
    jobs.line(jobs.context, child.job, std::string_view(child.partial).substr(start, end - start));
  child.partial.erase(0, start);
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  HeldSignals held;
  const pid_t ended = RetryInterrupted([&] { return waitpid(pid, &status, 0); });
  ForgetChildProcess(pid);
  if (ended < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads what the child has written; false once it has closed its end.
bool ReadChild(const WorkerJobs& jobs, Child& child) {
  char block[4096];
  const ssize_t n = RetryInterrupted([&] { return ::read(child.fd, block, sizeof block); });
  if (n > 0) {
    child.partial.append(block, static_cast<std::size_t>(n));
    PassLines(jobs, child);
    return true;
  }
  if (!child.partial.empty()) jobs.line(jobs.context, child.job, child.partial);
  ::close(child.fd);
  jobs.ended(jobs.context, child.job, ExitCodeOf(child.pid));
  return false;
}

void WaitForOutput(const WorkerJobs& jobs, std::vector<Child>& running) {
  std::vector<pollfd> fds;
  for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
  if (RetryInterrupted([&] { return poll(fds.data(), fds.size(), -1); }) < 0) return;
  std::vector<Child> still;
  for (std::size_t k = 0; k < running.size(); ++k)
    if (fds[k].revents == 0 || ReadChild(jobs, running[k])) still.push_back(std::move(running[k]));
  running = std::move(still);
}

}  // namespace

void RunWorkerJobs(const WorkerJobs& jobs) {
  std::vector<Child> running;
  std::size_t next = 0;
  while (next < jobs.count || !running.empty()) {
    while (static_cast<int>(running.size()) < jobs.atOnce && next < jobs.count) {
      Child child;
      if (Start(jobs, next, child)) running.push_back(std::move(child));
      else if (!running.empty()) break;  // out of processes: one that ends makes room
      else jobs.ended(jobs.context, next, -1);
      ++next;
    }
    if (!running.empty()) WaitForOutput(jobs, running);
  }
}

int ProcessorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}
