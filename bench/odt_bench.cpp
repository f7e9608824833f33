// Streams generated outlines of 100 and 200 MB through the OpenDocument
// writer and reports throughput and peak memory, which must stay flat.
#include <benchmark/benchmark.h>

#ifdef ZIRNO_ODT_STREAM
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Starts the writer as its own process in each iteration, passing the size in megabytes and an
// output path, and waits with wait4, which gives the exit status and the resource usage of that
// one child. The process id in the file's name keeps benchmarks running side by side apart. The
// size of the last document is read before the file is removed.
void StreamOdt(benchmark::State& state) {
  const std::string megabytes = std::to_string(state.range(0));
  const auto out = std::filesystem::temp_directory_path() / ("zirno_odt_bench_" + std::to_string(getpid()) + ".odt");
  const char* argv[] = {ZIRNO_ODT_STREAM, megabytes.c_str(), out.c_str(), nullptr};
  long peakKb = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, ZIRNO_ODT_STREAM, nullptr, nullptr, const_cast<char**>(argv), nullptr) != 0)
      state.SkipWithError("cannot start the writer");
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the writer failed");
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  // Throughput counts the megabytes asked for, not the finished file: an argument of 100 counts
  // 104,857,600 bytes per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (state.range(0) << 20));
  state.counters["odt_MB"] = static_cast<double>(std::filesystem::file_size(out)) / (1 << 20);
  state.counters["peak_RSS_MB"] = static_cast<double>(peakKb) / 1024;
  std::filesystem::remove(out);
}

BENCHMARK(StreamOdt)->ArgName("MB")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
#endif
