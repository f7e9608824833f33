// zirno started with --help and with --version, without ZIRNO_PAUSE_MS: the
// time from start to exit, which should stay far below 50 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

void StartAndExit(benchmark::State& state, const char* parameter) {
  char* envp[] = {nullptr};
  const char* argv[] = {ZIRNO_BINARY, parameter, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, ZIRNO_BINARY, &actions, nullptr, const_cast<char**>(argv), envp) != 0)
      state.SkipWithError("cannot start zirno");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("zirno did not exit with 0");
  }
  posix_spawn_file_actions_destroy(&actions);
}

BENCHMARK_CAPTURE(StartAndExit, help, "--help")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StartAndExit, version, "--version")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
