// Outputs that are no plain file in a folder that stays put: standard output
// closed, a FIFO, /dev/stdout and /dev/fd/N on a pipe, and a folder renamed
// or removed while the run writes into it. Every format reaches every one of
// them whole, or the run fails naming the document, and nothing is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/format_cases.h"
#include "support/unix_folder.h"

namespace {

struct Format {
  std::string name;
  std::string extension;
};

// Every format this build writes, by its --to word and first extension.
const std::vector<Format> kFormats = [] {
  std::vector<Format> formats;
  for (const FormatCase& c : WrittenFormats()) formats.push_back({std::string(c.row->name), std::string(c.row->extensions[0])});
  return formats;
}();

// About 2 MB, with footnotes enough that a web page sets its notes aside.
std::string LargeOutline() {
  std::string text = ".HEAD 1  A large outline\r\n";
  for (int i = 0; text.size() < 2'000'000; ++i)
    text += "\r\nParagraph " + std::to_string(i) + " with words@** and a note\\ at its foot.\r\n";
  return text;
}

TEST(SpecialOutputs, StandardOutputClosedIsAFailure) {
  UnixFolder f;
  f.Write("in.txt");
  ZirnoSetup setup = f.Setup();
  setup.closeOutput = true;
  const ProcessResult r = RunZirnoWith({"in.txt", "--to", "wp5", "-o", "-"}, setup);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "zirno: standard output: cannot create: standard output is closed\n");
}

// What a run into a plain file makes, made through the other way.
std::string PlainDocument(const UnixFolder& f, const Format& format) {
  const std::string plain = std::string("plain.") + format.extension;
  EXPECT_EQ(f.Run({"in.txt", "-o", plain}).exitCode, 0);
  return ReadFile(f / plain);
}

TEST(SpecialOutputs, EveryFormatStreamsIntoAFifo) {
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    UnixFolder f;
    f.Write("in.txt", LargeOutline());
    const std::string document = PlainDocument(f, format);
    const std::string fifo = std::string("pipe.") + format.extension;
    ASSERT_EQ(mkfifo((f / fifo).c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = ReadFile(f / fifo); });
    const ProcessResult r = f.Run({"in.txt", "-o", fifo});
    reader.join();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(read == document) << "the FIFO got " << read.size() << " of " << document.size() << " bytes";
  }
}

// The names lead, through /proc, to "pipe:[N]", which no path names: they
// are opened as the host opens them.
TEST(SpecialOutputs, DevStdoutAndDevFdOnAPipe) {
  for (const Format& format : kFormats) {
    for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
      SCOPED_TRACE(std::string(format.name) + " to " + name);
      UnixFolder f;
      f.Write("in.txt", LargeOutline());
      const std::string document = PlainDocument(f, format);
      const ProcessResult r = f.Run({"in.txt", "--to", format.name, "-o", name});
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_TRUE(r.out == document) << "standard output got " << r.out.size() << " of " << document.size() << " bytes";
    }
  }
}

// The outline comes through a pipe, half of it before the folder moves and
// the rest after; the run then ends as the case has it.
enum class Move { Rename, Remove, RenameThenSigterm };

struct MoveCase {
  const char* name;
  Move move;
  bool oldDocument;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovedFolder : public testing::TestWithParam<MoveCase> {};

TEST_P(MovedFolder, TheDocumentLandsWhereTheFolderIsOrNothingIsLeft) {
  const MoveCase& c = GetParam();
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    UnixFolder f;
    const std::string outline = LargeOutline();
    const std::string name = std::string("doc.") + format.extension;
    // A page's title is the document's name where the outline comes from
    // standard input.
    f.Write("ref/x", "");
    ASSERT_EQ(f.Run({"-", "--to", format.name, "-o", "ref/" + name}, outline).exitCode, 0);
    const std::string document = ReadFile(f / ("ref/" + name));
    f.Write("out/" + name, "the old document");
    if (!c.oldDocument) std::filesystem::remove(f / ("out/" + name));
    const std::set<std::string> before = FolderEntries(f / "out");

    int feed[2];
    ASSERT_EQ(pipe2(feed, O_CLOEXEC), 0);
    ZirnoSetup setup = f.Setup();
    setup.inputFd = feed[0];
    RunningZirno run = StartZirno({"-", "--to", format.name, "-o", "out/" + name}, setup);
    close(feed[0]);
    const std::size_t half = outline.size() / 2;
    ASSERT_EQ(write(feed[1], outline.data(), half), static_cast<ssize_t>(half));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (c.move == Move::Remove) ASSERT_EQ(rmdir((f / "out").c_str()), 0);
    else ASSERT_EQ(rename((f / "out").c_str(), (f / "moved").c_str()), 0);
    if (c.move == Move::RenameThenSigterm) kill(run.pid, SIGTERM);
    else ASSERT_EQ(write(feed[1], outline.data() + half, outline.size() - half), static_cast<ssize_t>(outline.size() - half));
    close(feed[1]);
    const ProcessResult r = WaitForZirno(run);

    EXPECT_FALSE(FileExists(f / "out")) << "the folder came back";
    if (c.move == Move::Remove) {
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_EQ(r.err, "zirno: out/" + name + ": No such file or directory\n");
    } else if (c.move == Move::RenameThenSigterm) {
      EXPECT_EQ(r.exitCode, 128 + SIGTERM);
      EXPECT_EQ(FolderEntries(f / "moved"), before);
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_TRUE(ReadFile(f / ("moved/" + name)) == document) << "not the whole document";
      EXPECT_EQ(FolderEntries(f / "moved"), std::set<std::string>{name});
    }
  }
}

// A new document in a folder that is removed leaves the folder empty, so
// that it can go.
INSTANTIATE_TEST_SUITE_P(Runs, MovedFolder,
                         testing::Values(MoveCase{"RenamedOverAnOldDocument", Move::Rename, true},
                                         MoveCase{"RenamedForANewDocument", Move::Rename, false},
                                         MoveCase{"RemovedForANewDocument", Move::Remove, false},
                                         MoveCase{"RenamedAndSignalled", Move::RenameThenSigterm, true}),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
