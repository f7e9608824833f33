// make bench: converts generated outlines of several shapes and sizes with
// the program as a process, beside the byte translator on the same files,
// and prints one table: medians of five rounds, their ratio, instructions per
// input byte (where valgrind is installed), peak memory; then the rows for a
// folder of 10,000 files, for start-up, and for the Unix face beside the DOS
// face, for OpenDocument beside 5.0 on every processor and on one, and for
// 1,000 outlines side by side beside a bare program that makes the same files.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"
#include "outlines.h"
#include "text/cp437_unicode.h"
#include "writer/utf8.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr std::size_t kMb = 1 << 20;
// util-linux's, which Debian installs on every machine; the benchmark
// starts programs by their path.
constexpr const char* kTaskset = "/usr/bin/taskset";

struct Format {
  const char* name;
  // The version option; OpenDocument converts as 5.0 does. Null for a
  // format of the Unix face only, converted there with the same settings.
  const char* option;
  const char* output;
};
const Format kWp42{"4.2", "/xR=42", "OUT.WP"};
const Format kWp5{"5.0", "/xR=50", "OUT.WP5"};
const Format kOdt{"ODT", "/xR=50", "OUT.ODT"};
const Format kHtml{"HTML", "/xR=50", "OUT.HTM"};
const Format kMd{"Markdown", nullptr, "out.md"};
const Format kOpml{"OPML", nullptr, "out.opml"};
const Format kDocx{"DOCX", nullptr, "out.docx"};

// A format of the Unix face only converts through it, with the same settings.
Command ConvertArgs(const Format& f, const std::string& input, const std::string& output = {}) {
  if (f.option == nullptr)
    return {ZIRNO_BINARY, "-q", "--title=no", "--no-indent-headings", "--text-spacing=1", input, "-o",
            output.empty() ? f.output : output};
  return {ZIRNO_BINARY, "1", input, output.empty() ? f.output : output, "/TI=N", "/IH=N", "/ST=1", f.option};
}

// The same conversion through the Unix face: the same settings, the format
// from the output's extension.
Command UnixArgs(const Format& f, const std::string& input) {
  return {ZIRNO_BINARY, "-q", "--title=no", "--text-spacing=1", input, "-o", f.output};
}

void PrintHeader() {
  std::printf("| outline | size | format | ZIRNO | translator | ratio | instructions per byte | peak memory |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, s < 1 ? "%.0f ms" : "%.2f s", s < 1 ? s * 1000 : s);
  return text;
}

// One shape at one size, in each format asked for, measured together with
// the translator.
void ConversionRows(const fs::path& dir, Shape shape, std::size_t megabytes, const std::vector<Format>& formats) {
  const std::string input = (dir / "IN.TXT").string();
  if (!WriteOutline(input, shape, megabytes * kMb)) return;
  std::vector<Command> commands = {{TRANSLATOR_BINARY, input, (dir / "tr.out").string()}};
  for (const Format& f : formats) commands.push_back(ConvertArgs(f, "IN.TXT"));
  const std::vector<Timing> timings = MeasureTogether(commands, dir.string(), kRuns);
  const Timing& floor = timings[0];
  for (std::size_t i = 0; i < formats.size(); ++i) {
    const Format& f = formats[i];
    const Timing& t = timings[i + 1];
    std::string perByte = "";
    if (megabytes == 1) {
      const double count = Instructions(ConvertArgs(f, "IN.TXT"), dir.string());
      if (count > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", count / static_cast<double>(fs::file_size(input)));
        perByte = text;
      }
    }
    std::printf("| %s | %zu MB | %s | %s%s | %s | %.1f | %s | %.1f MB |\n", ShapeName(shape), megabytes, f.name,
                Seconds(t.medianSeconds).c_str(), t.ok ? "" : " (failed)", Seconds(floor.medianSeconds).c_str(),
                t.medianSeconds / floor.medianSeconds, perByte.c_str(), t.peakMb);
    std::fflush(stdout);
  }
  fs::remove_all(dir);
  fs::create_directories(dir);
}

// 200 conversions of a small outline to new names, in a folder of nothing
// else and in one of 10,000 other files: the folder's size should hardly count.
double TwoHundredConversions(const fs::path& dir, int otherFiles) {
  fs::create_directories(dir);
  for (int i = 0; i < otherFiles; ++i) std::fclose(std::fopen((dir / ("f" + std::to_string(i) + ".txt")).c_str(), "w"));
  WriteOutline((dir / "in.txt").string(), Shape::Mixed, 2048);
  std::vector<double> totals;
  for (int run = 0; run < kRuns; ++run) {
    double total = 0;
    for (int i = 0; i < 200; ++i)
      total += SecondsOfOneRun(ConvertArgs(kWp42, "IN.TXT", "NEW" + std::to_string(i) + ".WP"), dir.string());
    totals.push_back(total);
    for (int i = 0; i < 200; ++i) fs::remove(dir / ("new" + std::to_string(i) + ".wp"));
  }
  std::sort(totals.begin(), totals.end());
  fs::remove_all(dir);
  return totals[totals.size() / 2];
}

// The Unix face beside the DOS face on the same outline, in rounds together.
void UnixFaceRows(const fs::path& dir) {
  fs::create_directories(dir);
  const std::string input = (dir / "IN.TXT").string();
  if (!WriteOutline(input, Shape::Mixed, 100 * kMb)) return;
  for (const Format& f : {kWp42, kWp5, kOdt}) {
    const std::vector<Timing> t = MeasureTogether({ConvertArgs(f, "IN.TXT"), UnixArgs(f, "IN.TXT")}, dir.string(), kRuns);
    std::printf("| mixed outline, Unix face | 100 MB | %s | %s%s | | %.2f (against the DOS face's %s) | | %.1f MB |\n",
                f.name, Seconds(t[1].medianSeconds).c_str(), t[1].ok ? "" : " (failed)",
                t[1].medianSeconds / t[0].medianSeconds, Seconds(t[0].medianSeconds).c_str(), t[1].peakMb);
    std::fflush(stdout);
  }
  fs::remove_all(dir);
}

// The code page 437 outline written again in UTF-8, each byte beyond ASCII
// as its character: its marks become the letters they are in code page 437.
bool WriteUtf8Twin(const std::string& cp437, const std::string& utf8) {
  std::FILE* in = std::fopen(cp437.c_str(), "rb");
  std::FILE* out = std::fopen(utf8.c_str(), "wb");
  bool ok = in && out;
  std::string block(1 << 16, '\0');
  std::string text;
  while (ok) {
    const std::size_t n = std::fread(block.data(), 1, block.size(), in);
    if (n == 0) break;
    text.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const auto b = static_cast<std::uint8_t>(block[i]);
      if (b < 0x80) text += static_cast<char>(b);
      else AppendUtf8(text, Cp437Character(b));
    }
    ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  }
  if (in) std::fclose(in);
  if (out && std::fclose(out) != 0) ok = false;
  return ok;
}

// A UTF-8 outline beside its code page 437 twin, in rounds together.
void Utf8Rows(const fs::path& dir) {
  fs::create_directories(dir);
  const std::string cp437 = (dir / "cp437.txt").string();
  if (!WriteOutline(cp437, Shape::Mixed, 100 * kMb) || !WriteUtf8Twin(cp437, (dir / "utf8.txt").string())) return;
  for (const Format& f : {kWp42, kWp5, kOdt, kHtml}) {
    const Command twin = {ZIRNO_BINARY, "-q", "--title=no", "--encoding=cp437", "cp437.txt", "-o", f.output};
    const Command utf8 = {ZIRNO_BINARY, "-q", "--title=no", "--encoding=utf-8", "utf8.txt", "-o", f.output};
    const std::vector<Timing> t = MeasureTogether({twin, utf8}, dir.string(), kRuns);
    std::printf("| mixed outline in UTF-8 | 100 MB | %s | %s%s | | %.2f (against the code page 437 twin's %s) | | %.1f MB |\n",
                f.name, Seconds(t[1].medianSeconds).c_str(), t[1].ok ? "" : " (failed)",
                t[1].medianSeconds / t[0].medianSeconds, Seconds(t[0].medianSeconds).c_str(), t[1].peakMb);
    std::fflush(stdout);
  }
  fs::remove_all(dir);
}

// The median times of calls that make new documents in dir, in rounds that
// run each once: the last call's documents are removed first, so that
// replacing them does not count.
std::vector<double> MediansOfNewDocuments(const std::vector<Command>& calls, const fs::path& dir) {
  std::vector<std::vector<double>> seconds(calls.size());
  for (int run = 0; run < kRuns; ++run) {
    for (std::size_t c = 0; c < calls.size(); ++c) {
      for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".wp5") fs::remove(entry.path());
      seconds[c].push_back(SecondsOfOneRun(calls[c], dir.string()));
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& s : seconds) {
    std::sort(s.begin(), s.end());
    medians.push_back(s[s.size() / 2]);
  }
  return medians;
}

// The processors this process may run on, as zirno counts them for --jobs.
int Processors() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// 1,000 outlines of one size in one call, one at a time and side by side,
// and beside them the bare program that makes the same files the same way
// with as many processes. Small ones measure the file system as much as
// the program: each document is linked to its name in one folder, which the
// kernel does one at a time.
void SideBySideRows(const fs::path& dir, std::size_t kilobytes) {
  fs::create_directories(dir);
  const std::string processes = std::to_string(Processors());
  Command alone = {ZIRNO_BINARY, "-q", "--to", "wp5", "--jobs", "1"};
  Command bare = {BATCH_MAKER_BINARY, processes};
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "outline " + std::to_string(i) + ".txt";
    WriteOutline((dir / name).string(), Shape::Mixed, kilobytes * 1024);
    alone.push_back(name);
    bare.push_back(name);
  }
  Command together = alone;
  together[5] = processes;
  const std::vector<double> t = MediansOfNewDocuments({alone, together, bare}, dir);
  const double cores = static_cast<double>(Processors());
  std::printf("| 1,000 outlines, --jobs 1 | %zu KB each | 5.0 | %s | | | | |\n", kilobytes, Seconds(t[0]).c_str());
  std::printf("| 1,000 outlines, a job per processor (%s) | %zu KB each | 5.0 | %s | | %.1f faster (%.2f x the processors) | | |\n",
              processes.c_str(), kilobytes, Seconds(t[1]).c_str(), t[0] / t[1], t[0] / t[1] / cores);
  std::printf("| 1,000 files made bare, %s processes | %zu KB each | | %s | | zirno at %.2f x its rate | | |\n",
              processes.c_str(), kilobytes, Seconds(t[2]).c_str(), t[2] / t[1]);
  fs::remove_all(dir);
}

// OpenDocument beside 5.0 on the same outline, on every processor and on
// one (taskset -c 0), all four in rounds together: its text is compressed
// on the other processors where there are any.
void PackageRows(const fs::path& dir, Shape shape) {
  fs::create_directories(dir);
  if (!WriteOutline((dir / "IN.TXT").string(), shape, 100 * kMb)) return;
  auto oneProcessor = [](Command c) {
    c.insert(c.begin(), {kTaskset, "-c", "0"});
    return c;
  };
  const std::vector<Timing> t = MeasureTogether({ConvertArgs(kWp5, "IN.TXT"), ConvertArgs(kOdt, "IN.TXT"),
                                                 oneProcessor(ConvertArgs(kWp5, "IN.TXT")),
                                                 oneProcessor(ConvertArgs(kOdt, "IN.TXT"))},
                                                dir.string(), kRuns);
  const std::string every = "every processor (" + std::to_string(Processors()) + ")";
  for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    std::printf("| %s, %s | 100 MB | ODT | %s%s | | %.2f (against 5.0's %s) | | %.1f MB |\n", ShapeName(shape),
                i == 0 ? every.c_str() : "one processor", Seconds(t[i + 1].medianSeconds).c_str(),
                t[i + 1].ok ? "" : " (failed)", t[i + 1].medianSeconds / t[i].medianSeconds,
                Seconds(t[i].medianSeconds).c_str(), t[i + 1].peakMb);
    std::fflush(stdout);
  }
  fs::remove_all(dir);
}

void FolderRows(const fs::path& base) {
  const double empty = TwoHundredConversions(base / "empty", 0);
  const double full = TwoHundredConversions(base / "full", 10000);
  std::printf("| 200 conversions, folder of 1 file | 2 KB each | 4.2 | %s | | | | |\n", Seconds(empty).c_str());
  std::printf("| 200 conversions, folder of 10,001 files | 2 KB each | 4.2 | %s | | %.1f (against the folder of 1) | | |\n",
              Seconds(full).c_str(), full / empty);
}

// A small outline, many times: the cost of starting.
void StartRows(const fs::path& dir) {
  fs::create_directories(dir);
  WriteOutline((dir / "IN.TXT").string(), Shape::Mixed, 2048);
  constexpr int kStarts = 101;
  const std::vector<Timing> timings =
      MeasureTogether({{TRANSLATOR_BINARY, "IN.TXT", "tr.out"}, ConvertArgs(kWp42, "IN.TXT")}, dir.string(), kStarts);
  const Timing& floor = timings[0];
  const Timing& t = timings[1];
  std::printf("| start-up: a 2 KB outline | 2 KB | 4.2 | %.2f ms | %.2f ms | %.1f | | %.1f MB |\n",
              t.medianSeconds * 1000, floor.medianSeconds * 1000, t.medianSeconds / floor.medianSeconds, t.peakMb);
  const std::vector<Timing> faces = MeasureTogether({ConvertArgs(kWp42, "IN.TXT"), UnixArgs(kWp42, "IN.TXT")},
                                                    dir.string(), kStarts);
  std::printf("| start-up: a 2 KB outline, Unix face | 2 KB | 4.2 | %.2f ms | | %.2f (against the DOS face's %.2f ms) | | %.1f MB |\n",
              faces[1].medianSeconds * 1000, faces[1].medianSeconds / faces[0].medianSeconds,
              faces[0].medianSeconds * 1000, faces[1].peakMb);
  const Timing help = Measure({ZIRNO_BINARY, "--help"}, dir.string(), kStarts);
  std::printf("| start-up: zirno --help | | | %.2f ms | | | | %.1f MB |\n", help.medianSeconds * 1000, help.peakMb);
  fs::remove_all(dir);
}

}  // namespace

int main() {
  setenv("ZIRNO_PAUSE_MS", "0", 1);
  const fs::path base = fs::temp_directory_path() / ("zirno_bench_" + std::to_string(getpid()));
  // No configuration file of the user's shapes the Unix face's runs.
  setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
  const fs::path dir = base / "work";
  fs::create_directories(dir);
  std::printf("Medians of %d rounds that run the translator and each format once; the translator reads, maps and writes each byte.\n\n", kRuns);
  PrintHeader();
  const std::vector<Format> wordPerfect = {kWp42, kWp5};
  // The page beside 5.0, whose time it may take half as much again.
  const std::vector<Format> withPage = {kWp42, kWp5, kHtml};
  ConversionRows(dir, Shape::Mixed, 1, withPage);
  ConversionRows(dir, Shape::Mixed, 100, {kWp42, kWp5, kOdt, kHtml, kMd, kOpml, kDocx});
  ConversionRows(dir, Shape::Mixed, 1024, {kWp42, kWp5, kOdt, kHtml});
  ConversionRows(dir, Shape::Endless, 1, wordPerfect);
  ConversionRows(dir, Shape::Endless, 30, withPage);
  ConversionRows(dir, Shape::LongLines, 1, wordPerfect);
  ConversionRows(dir, Shape::LongLines, 100, withPage);
  ConversionRows(dir, Shape::LongFootnote, 1, wordPerfect);
  ConversionRows(dir, Shape::LongFootnote, 100, withPage);
  for (Shape shape : {Shape::Mixed, Shape::LongLines, Shape::LongFootnote}) PackageRows(dir, shape);
  UnixFaceRows(dir);
  Utf8Rows(base / "utf8");
  FolderRows(base);
  StartRows(base / "start");
  SideBySideRows(base / "side", 2);
  SideBySideRows(base / "side", 64);
  fs::remove_all(base);
  return 0;
}
