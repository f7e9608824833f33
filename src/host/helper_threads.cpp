// The busy-thread share of this process, and threads started with their
// signals blocked: a new thread inherits the mask of the thread that starts it.
#include "host/helper_threads.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <system_error>

#include "host/worker_processes.h"

namespace {

int limit = 0;  // 0: every processor this process may run on

}  // namespace

int BusyThreadLimit() {
  const int processors = ProcessorCount();
  return limit > 0 ? std::min(limit, processors) : processors;
}

void LimitBusyThreads(int threads) { limit = std::max(threads, 1); }

bool StartQuietThread(std::vector<std::thread>& threads, std::function<void()> body) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  bool started = true;
  try {
    threads.emplace_back(std::move(body));
  } catch (const std::system_error&) {
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}
