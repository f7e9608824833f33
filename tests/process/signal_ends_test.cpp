// Ctrl-C, SIGTERM and SIGHUP through the program as a shell sends them: at
// random moments of a large conversion in every format, over a document
// written through (one with a second name) too, while the input is a
// FIFO that no one writes, while an endless configuration file is read, and
// at a question. Each ends the run at once with "^C" and 255, or by the
// signal itself; an old document stays byte for byte and no file is left.
// SIGKILL too leaves the old document as it was, and a new one leaves nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/format_cases.h"
#include "support/process_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kOld = "the old document, which must survive";
const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};
// Far more than the 0.1 s a signal's end takes: only a run that hangs fails.
constexpr auto kEndBound = std::chrono::seconds(3);

// About 24 MB of headings, paragraphs, marks and footnotes.
const std::string& LargeOutline() {
  static const std::string kOutline = [] {
    std::string text = ".HEAD 1  A large outline\r\n";
    for (int i = 0; text.size() < 24'000'000; ++i) {
      if (i % 50 == 0) text += ".HEAD 2  Section " + std::to_string(i) + "\r\n";
      text += "\r\nText with \xF4underlined\xF5 words, \x82 accents and a note@** at its foot\\ in paragraph " +
              std::to_string(i) + ",\r\nwhich goes on over a second line of plain text.\r\n";
    }
    return text;
  }();
  return kOutline;
}

int ExitCodeOf(int sig) { return sig == SIGINT ? 255 : 128 + sig; }

std::string NameOf(int sig) { return sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP"; }

// What a run that a signal ended leaves: its code, "^C" for Ctrl-C, the old
// document, and nothing else new in the folder.
void ExpectSignalEnd(const ProcessResult& r, int sig, const TempDir& dir, const std::string& output,
                     const std::set<std::string>& before) {
  EXPECT_EQ(r.exitCode, ExitCodeOf(sig)) << r.out;
  if (sig == SIGINT) {
    ASSERT_GE(r.out.size(), 3u);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "^C\n");
  }
  if (before.count(output)) {
    EXPECT_TRUE(ReadFile(dir / output) == kOld) << "the old document changed";
  }
  EXPECT_EQ(FolderEntries(dir.path), before);
}

// Signals the run the delay after its first console text, when its handlers
// are in place (a signal before the program runs at all ends it by default),
// and waits for its end, which must come soon.
ProcessResult SignalAfter(RunningZirno& run, std::chrono::microseconds delay, int sig) {
  char first[4096];
  const ssize_t n = read(run.outFd, first, sizeof first);
  std::this_thread::sleep_for(delay);
  kill(run.pid, sig);
  const Clock::time_point sent = Clock::now();
  ProcessResult r = WaitForZirno(run);
  EXPECT_LT(Clock::now() - sent, kEndBound);
  if (n > 0) r.out.insert(0, first, static_cast<std::size_t>(n));
  return r;
}

// A format of the table, over an old document with one name or with a
// second one, which makes the run write through: whole aside, copied in.
struct Moments {
  FormatCase format;
  bool secondName = false;
};

constexpr char kSecondName[] = "second.nam";

void PrintTo(const Moments& m, std::ostream* os) { *os << m.format.name << (m.secondName ? "WrittenThrough" : ""); }

std::vector<Moments> EveryMoments() {
  std::vector<Moments> all;
  for (const FormatCase& f : DosWrittenFormats(kLayout)) {
    all.push_back({f, false});
    all.push_back({f, true});
  }
  return all;
}

class RandomMoments : public testing::TestWithParam<Moments> {};

TEST_P(RandomMoments, KeepTheOldDocumentAndLeaveNoFile) {
  const FormatCase& c = GetParam().format;
  const std::string& file = c.dosOutput;
  std::vector<std::string> args = {"1", "IN.TXT", c.dosOutput};
  args.insert(args.end(), c.dosOptions.begin(), c.dosOptions.end());
  TempDir dir;
  WriteFile(dir / "in.txt", LargeOutline());
  ZirnoSetup setup;
  setup.cwd = dir.path;

  // The whole run, twice, for its document and its shortest length.
  auto length = std::chrono::microseconds::max();
  for (int i = 0; i < 2; ++i) {
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(RunZirnoWith(args, setup).exitCode, 0);
    length = std::min(length, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
  }
  const std::string document = ReadFile(dir / file);
  WriteFile(dir / file, kOld);
  if (GetParam().secondName) {
    ASSERT_EQ(link((dir / file).c_str(), (dir / kSecondName).c_str()), 0);
  }
  const std::set<std::string> before = FolderEntries(dir.path);

  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue) + ", a whole run " + std::to_string(length.count()) + " us");
  std::mt19937 random(seedValue);
  // Moments well inside the conversion: a signal after the document took the
  // old one's place ends a run that is done.
  std::uniform_int_distribution<long> moment(length.count() / 20, length.count() / 2);
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  for (int i = 0; i < 10; ++i) {
    const int sig = signals[i % 3];
    const std::chrono::microseconds at(moment(random));
    SCOPED_TRACE(NameOf(sig) + " after " + std::to_string(at.count()) + " us");
    RunningZirno run = StartZirno(args, setup);
    const ProcessResult r = SignalAfter(run, at, sig);
    // A run quicker this time than the first may have finished, or put its
    // document in place just before the signal came: the document is then
    // the whole new one.
    if (r.exitCode == 0 || ReadFile(dir / file) == document) {
      EXPECT_TRUE(ReadFile(dir / file) == document) << "the document is not the whole one";
      EXPECT_EQ(FolderEntries(dir.path), before);
      WriteFile(dir / file, kOld);
      continue;
    }
    ExpectSignalEnd(r, sig, dir, file, before);
    if (GetParam().secondName) {
      EXPECT_TRUE(ReadFile(dir / kSecondName) == ReadFile(dir / file)) << "the names differ";
    }
  }

  // A document written through is copied into its old place at the end,
  // and a SIGKILL that lands in that copy leaves it part old, part new:
  // the one end besides a power cut that the old document does not outlive.
  if (!GetParam().secondName) {
    RunningZirno killed = StartZirno(args, setup);
    SignalAfter(killed, length / 2, SIGKILL);
    const std::string left = ReadFile(dir / file);
    EXPECT_TRUE(left == kOld || left == document) << "SIGKILL left a document neither old nor whole";
  }

  // A new document has no name until it is whole: SIGKILL leaves nothing.
  // (Over an old document it leaves its temporary file beside it.)
  for (const std::string& name : FolderEntries(dir.path))
    if (name != "in.txt") std::filesystem::remove(dir / name);
  RunningZirno killedNew = StartZirno(args, setup);
  if (SignalAfter(killedNew, length / 2, SIGKILL).exitCode != 0) {
    EXPECT_EQ(FolderEntries(dir.path), std::set<std::string>{"in.txt"});
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, RandomMoments, testing::ValuesIn(EveryMoments()),
                         [](const testing::TestParamInfo<Moments>& info) {
                           return info.param.format.name + (info.param.secondName ? "WrittenThrough" : "");
                         });

// Where a run waits for something that never comes.
enum class Wait { FifoWithNoWriter, EndlessConfigurationFile, Question };

struct WaitCase {
  const char* name;
  Wait wait;
  int sig;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class Waiting : public testing::TestWithParam<WaitCase> {};

// Writes empty lines into a FIFO until its reader goes.
void FeedEmptyLines(const std::string& fifo) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
  int fd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  const std::string lines(4096, '\n');
  while (write(fd, lines.data(), lines.size()) > 0) {
  }
  close(fd);
}

TEST_P(Waiting, EndsAtOnceAndLeavesNoFile) {
  const WaitCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP"};
  ZirnoSetup setup;
  setup.cwd = dir.path;
  std::thread feeder;
  int answers[2] = {-1, -1};
  if (c.wait == Wait::FifoWithNoWriter) {
    ASSERT_EQ(mkfifo((dir / "in.txt").c_str(), 0600), 0);
    args.insert(args.end(), kLayout.begin(), kLayout.end());
  } else {
    WriteFile(dir / "in.txt", ".HEAD 1  Heading\r\n\r\nText.\r\n");
  }
  if (c.wait == Wait::EndlessConfigurationFile) {
    ASSERT_EQ(mkfifo((dir / "endless.cnf").c_str(), 0600), 0);
    args.push_back("/xF=ENDLESS.CNF");
    feeder = std::thread(FeedEmptyLines, dir / "endless.cnf");
  }
  if (c.wait == Wait::Question) {
    // Standard input stays open and empty: the title question waits.
    ASSERT_EQ(pipe2(answers, O_CLOEXEC), 0);
    setup.inputFd = answers[0];
  } else {
    // An old document only where the temporary file is not made yet or
    // already: the question's run shows that no new one is left.
    WriteFile(dir / "out.wp", kOld);
  }
  const std::set<std::string> before = FolderEntries(dir.path);
  RunningZirno run = StartZirno(args, setup);
  const ProcessResult r = SignalAfter(run, std::chrono::milliseconds(300), c.sig);
  for (int fd : answers)
    if (fd >= 0) close(fd);
  if (feeder.joinable()) {
    // A feeder still waiting for a reader is let go: its writes then fail.
    close(open((dir / "endless.cnf").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    feeder.join();
  }
  ExpectSignalEnd(r, c.sig, dir, "out.wp", before);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Waiting,
    testing::Values(WaitCase{"CtrlCAgainstAFifoWithNoWriter", Wait::FifoWithNoWriter, SIGINT},
                    WaitCase{"SigtermAgainstAFifoWithNoWriter", Wait::FifoWithNoWriter, SIGTERM},
                    WaitCase{"CtrlCInAnEndlessConfigurationFile", Wait::EndlessConfigurationFile, SIGINT},
                    WaitCase{"SighupInAnEndlessConfigurationFile", Wait::EndlessConfigurationFile, SIGHUP},
                    WaitCase{"CtrlCAtAQuestion", Wait::Question, SIGINT},
                    WaitCase{"SigtermAtAQuestion", Wait::Question, SIGTERM},
                    WaitCase{"SighupAtAQuestion", Wait::Question, SIGHUP}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// A stop's document is in place during its pause, and Ctrl-C to cut the pause
// short keeps it.
TEST(StopPause, CtrlCDuringThePauseAfterAStopKeepsTheStoppedDocument) {
  std::string outline = ".HEAD 1  Stops\r\n";
  for (int i = 0; i < 100; ++i) outline += "\r\nParagraph " + std::to_string(i) + " of the outline.\r\n";
  outline += "\r\nsee@** a @** b\r\n";
  const std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"};
  TempDir quick;
  WriteFile(quick / "in.txt", outline);
  ASSERT_EQ(RunZirno(args, "", {}, quick.path).exitCode, 3);
  const std::string stopped = ReadFile(quick / "OUT.WP");

  TempDir dir;
  WriteFile(dir / "in.txt", outline);
  WriteFile(dir / "OUT.WP", kOld);
  ZirnoSetup setup;
  setup.cwd = dir.path;
  setup.env["ZIRNO_PAUSE_MS"] = "60000";
  RunningZirno run = StartZirno(args, setup);
  std::string seen;
  char block[4096];
  ssize_t n;
  while (seen.find("\a\a\a\n") == std::string::npos && (n = read(run.outFd, block, sizeof block)) > 0)
    seen.append(block, static_cast<std::size_t>(n));
  for (int i = 0; i < 300 && ReadFile(dir / "OUT.WP") == kOld; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(run.pid, SIGINT);
  const Clock::time_point sent = Clock::now();
  const ProcessResult r = WaitForZirno(run);
  EXPECT_LT(Clock::now() - sent, kEndBound);
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_TRUE(ReadFile(dir / "OUT.WP") == stopped) << "the stopped document is not in place";
  EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{"in.txt", "OUT.WP"}));
}

}  // namespace
