// Converts generated outlines of 6 and 24 MB with the zirno program and
// reports throughput and the program's peak memory, for several shapes of
// outline: time should grow with the size alone, and memory not at all. A
// mixed outline of 100 MB goes to 5.0 and to OpenDocument.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string MixedParagraph(int n) {
  std::string p;
  for (int line = 0; line < 4 + n % 5; ++line)
    p += "Text with \xF4underlined\xF5 and \x9D" "bold\x9C words, a well-known dash -- here, \x8A and \xE8 12. \r\n";
  if (n % 3 == 0) p += "A sentence with a note@** Smith, p. 4, \xBEsup\xBF.\\ that goes on.\r\n";
  return p;
}

// The shapes: the mix of a real outline, one endless paragraph, a blank line
// after every line, and lines far longer than a line can hold.
std::string Outline(int shape, size_t bytes) {
  std::string out = ".HEAD 1  Generated outline\r\n";
  for (int n = 0; out.size() < bytes; ++n) {
    switch (shape) {
      case 0:
        if (n % 10 == 0) out += ".HEAD " + std::to_string(1 + n % 5) + "  Heading number " + std::to_string(n) + "\r\n";
        if (n % 25 == 0) out += n % 50 == 0 ? "@L2\r\n" : "@E\r\n";
        out += "\r\n" + MixedParagraph(n);
        break;
      case 1:
        out += "one long paragraph that never ends, line after line after line\r\n";
        break;
      case 2:
        out += "a short paragraph\r\n\r\n";
        break;
      default:
        for (int i = 0; i < 100; ++i) out += "word" + std::to_string(i) + " ";
        out += "\r\n";
    }
  }
  return out;
}

enum Format { kWp42, kWp5, kOdt };

void Convert(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const auto format = static_cast<Format>(state.range(1));
  const size_t bytes = static_cast<size_t>(state.range(2)) << 20;
  const auto dir = std::filesystem::temp_directory_path() / ("zirno_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // The outline is written by a child process, so that this process stays
  // small: a spawned program's peak memory counts the memory of the process
  // that spawns it.
  pid_t writer = fork();
  if (writer == 0) {
    std::ofstream(dir / "IN.TXT", std::ios::binary) << Outline(shape, bytes);
    _exit(0);
  }
  waitpid(writer, nullptr, 0);
  const auto inputBytes = static_cast<int64_t>(std::filesystem::file_size(dir / "IN.TXT"));
  long peakKb = 0;
  const std::string folder = "ZIRNO_DRIVE_C=" + dir.string();
  char* envp[] = {const_cast<char*>("ZIRNO_PAUSE_MS=0"), const_cast<char*>(folder.c_str()), nullptr};
  const char* argv[] = {ZIRNO_BINARY, "1", "IN.TXT", format == kOdt ? "OUT.ODT" : "OUT.WP", "/TI=N", "/IH=N", "/ST=1",
                        format == kWp5 ? "/xR=50" : "/xR=42", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, ZIRNO_BINARY, &actions, nullptr, const_cast<char**>(argv), envp) != 0)
      state.SkipWithError("cannot start zirno");
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("conversion failed");
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * inputBytes);
  state.counters["input_MB"] = static_cast<double>(inputBytes) / (1 << 20);
  state.counters["peak_RSS_MB"] = static_cast<double>(peakKb) / 1024;
  std::filesystem::remove_all(dir);
}

// format: 0 for 4.2, 1 for 5.0, 2 for OpenDocument.
BENCHMARK(Convert)
    ->ArgNames({"shape", "format", "MB"})
    ->ArgsProduct({{0, 1, 2, 3}, {kWp42, kWp5}, {6, 24}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
// A mixed outline of 100 MB, to 5.0 and to OpenDocument.
BENCHMARK(Convert)
    ->ArgNames({"shape", "format", "MB"})
    ->Args({0, kWp5, 100})
#ifdef ZIRNO_HAVE_ODT
    ->Args({0, kOdt, 100})
#endif
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
