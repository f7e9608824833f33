// Starts the workers, which share the next job and each job's result in
// memory mapped for all of them, and reads each worker's standard error
// through a pipe of its own until it has ended. A worker per processor, not
// per job: starting a process costs more than converting a small outline.
#include "host/worker_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <string>

#include "host/error_stream.h"
#include "host/interrupted.h"
#include "host/signals.h"

namespace {

// How often the parent tells how many jobs have ended.
constexpr int kEndedEveryMs = 100;
// A worker whose parent had gone before it could start its jobs.
constexpr int kParentGone = 1;

struct Board {
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> ended{0};
};

// The board and one result per job, shared by the parent and its workers.
struct SharedBoard {
  void* memory = MAP_FAILED;
  std::size_t size = 0;
  Board* board = nullptr;
  std::atomic<JobResult>* results = nullptr;

  bool Map(std::size_t count) {
    size = sizeof(Board) + count * sizeof(std::atomic<JobResult>);
    memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    board = new (memory) Board;
    results = reinterpret_cast<std::atomic<JobResult>*>(static_cast<char*>(memory) + sizeof(Board));
    for (std::size_t i = 0; i < count; ++i) new (&results[i]) std::atomic<JobResult>(JobResult::Lost);
    return true;
  }
  ~SharedBoard() {
    if (memory != MAP_FAILED) munmap(memory, size);
  }
};
static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<JobResult>::is_always_lock_free,
              "atomics shared between processes must not need a lock");

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string partial;  // the start of a line whose end has not come yet
};

// A worker ends with its parent, however the parent ends (SIGKILL too), so
// that no worker goes on taking jobs. A parent gone before the request took
// effect shows as another one: whoever adopted the worker.
void EndWithParent(pid_t parent) {
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(kParentGone);
}

[[noreturn]] void BeWorker(const WorkerJobs& jobs, SharedBoard& shared, int writeFd) {
  dup2(writeFd, 2);
  ::close(writeFd);
  ProgressForget();
  for (;;) {
    const std::size_t i = shared.board->next.fetch_add(1);
    if (i >= jobs.count) break;
    shared.results[i] = jobs.run(jobs.context, i) ? JobResult::Done : JobResult::Failed;
    shared.board->ended.fetch_add(1);
  }
  _exit(0);
}

bool Start(const WorkerJobs& jobs, SharedBoard& shared, Worker& worker) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const pid_t parent = getpid();
  pid_t pid;
  {
    // A signal that ends the run finds the new worker noted, and ends it too.
    HeldSignals held;
    pid = fork();
    if (pid == 0) ForgetChildProcesses();
    else if (pid > 0) NoteChildProcess(pid);
  }
  if (pid == 0) {
    EndWithParent(parent);
    ::close(ends[0]);
    BeWorker(jobs, shared, ends[1]);
  }
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    return false;
  }
  worker = {pid, ends[0], {}};
  return true;
}

void PassLines(const WorkerJobs& jobs, Worker& worker) {
  std::size_t start = 0;
  for (std::size_t end; (end = worker.partial.find('\n', start)) != std::string::npos; start = end + 1)
    jobs.line(jobs.context, std::string_view(worker.partial).substr(start, end - start));
  worker.partial.erase(0, start);
}

void Reap(pid_t pid) {
  HeldSignals held;
  RetryInterrupted([&] { return waitpid(pid, nullptr, 0); });
  ForgetChildProcess(pid);
}

// Reads what the worker has written; false once it has closed its end.
bool ReadWorker(const WorkerJobs& jobs, Worker& worker) {
  char block[4096];
  const ssize_t n = RetryInterrupted([&] { return ::read(worker.fd, block, sizeof block); });
  if (n > 0) {
    worker.partial.append(block, static_cast<std::size_t>(n));
    PassLines(jobs, worker);
    return true;
  }
  if (!worker.partial.empty()) jobs.line(jobs.context, worker.partial);
  ::close(worker.fd);
  Reap(worker.pid);
  return false;
}

void WaitForOutput(const WorkerJobs& jobs, std::vector<Worker>& running) {
  std::vector<pollfd> fds;
  for (const Worker& w : running) fds.push_back({w.fd, POLLIN, 0});
  if (RetryInterrupted([&] { return poll(fds.data(), fds.size(), kEndedEveryMs); }) <= 0) return;
  std::vector<Worker> still;
  for (std::size_t k = 0; k < running.size(); ++k)
    if (fds[k].revents == 0 || ReadWorker(jobs, running[k])) still.push_back(std::move(running[k]));
  running = std::move(still);
}

std::vector<JobResult> RunHere(const WorkerJobs& jobs) {
  std::vector<JobResult> results;
  for (std::size_t i = 0; i < jobs.count; ++i) {
    results.push_back(jobs.run(jobs.context, i) ? JobResult::Done : JobResult::Failed);
    jobs.ended(jobs.context, i + 1);
  }
  return results;
}

}  // namespace

std::vector<JobResult> RunWorkerJobs(const WorkerJobs& jobs) {
  SharedBoard shared;
  if (!shared.Map(jobs.count)) return RunHere(jobs);
  std::vector<Worker> running;
  for (int w = 0; w < jobs.workers; ++w) {
    Worker worker;
    if (!Start(jobs, shared, worker)) break;
    running.push_back(std::move(worker));
  }
  if (running.empty()) return RunHere(jobs);
  while (!running.empty()) {
    WaitForOutput(jobs, running);
    jobs.ended(jobs.context, shared.board->ended.load());
  }
  std::vector<JobResult> results;
  for (std::size_t i = 0; i < jobs.count; ++i) results.push_back(shared.results[i].load());
  return results;
}

int ProcessorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}
