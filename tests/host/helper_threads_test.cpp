// The helper threads' share of the processors, and their signals blocked so
// that the run's signal handling stays with the thread that converts.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include "host/helper_threads.h"
#include "host/worker_processes.h"

namespace {

TEST(HelperThreads, ShareIsLimitedAndNeverPastTheProcessors) {
  const int processors = ProcessorCount();
  LimitBusyThreads(1);
  EXPECT_EQ(BusyThreadLimit(), 1);
  LimitBusyThreads(0);
  EXPECT_EQ(BusyThreadLimit(), 1);
  LimitBusyThreads(processors + 5);
  EXPECT_EQ(BusyThreadLimit(), processors);
}

TEST(HelperThreads, StartWithEverySignalBlockedAndLeaveTheCallersMaskAlone) {
  sigset_t before;
  pthread_sigmask(SIG_SETMASK, nullptr, &before);
  std::vector<std::thread> threads;
  bool allBlocked = false;
  ASSERT_TRUE(StartQuietThread(threads, [&] {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    allBlocked = sigismember(&mask, SIGTERM) == 1 && sigismember(&mask, SIGINT) == 1 &&
                 sigismember(&mask, SIGHUP) == 1 && sigismember(&mask, SIGPIPE) == 1;
  }));
  threads[0].join();
  EXPECT_TRUE(allBlocked);
  sigset_t after;
  pthread_sigmask(SIG_SETMASK, nullptr, &after);
  EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));
  EXPECT_EQ(sigismember(&after, SIGINT), sigismember(&before, SIGINT));
}

}  // namespace
