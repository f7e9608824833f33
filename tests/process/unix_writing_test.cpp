// How the Unix face writes, through the program as a process: Ctrl-C and
// SIGTERM in the middle of a conversion, alone and with files side by side,
// over documents written through too, SIGKILL of a parent of workers,
// a full disk through the fault library, a linked output, a read-only input.
// An old document stays byte for byte and no temporary file is left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/format_cases.h"
#include "support/fault_shim.h"
#include "support/unix_folder.h"
#include "writer/make_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Put where a run would write its document, so that any replacement or partial write shows as a
// difference.
const std::string kOld = "the old document, which must survive";

// About 2 MB of headings, paragraphs, marks and footnotes.
const std::string& LargeOutline() {
  // Built on the first call and then shared by all cases. The size is tested before each
  // paragraph, so the text passes 2,000,000 bytes by less than one round of the loop.
  static const std::string kOutline = [] {
    std::string text = ".HEAD 1  A large outline\r\n";
    for (int i = 0; text.size() < 2'000'000; ++i) {
      if (i % 50 == 0) text += ".HEAD 2  Section " + std::to_string(i) + "\r\n";
      text += "\r\nText with \xF4underlined\xF5 words and a note@** at its foot\\ in paragraph " + std::to_string(i) +
              ",\r\nwhich goes on over a second line of plain text.\r\n";
    }
    return text;
  }();
  return kOutline;
}

// A set, because the order in which a folder is listed isn't fixed and two listings must compare
// equal.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename());
  return names;
}

// No process of the program is left running in the folder.
bool NoRunLeft(const std::string& folder, const std::string& program) {
  // Errors are collected and not thrown: a process can end while /proc is walked, and the links of
  // other users' processes can't be read. Such entries are passed over. Folder and program must
  // both match, so runs of other tests elsewhere don't count.
  std::error_code ec;
  for (const auto& process : std::filesystem::directory_iterator("/proc", ec)) {
    const auto cwd = std::filesystem::read_symlink(process.path() / "cwd", ec);
    if (!ec && cwd == folder && std::filesystem::read_symlink(process.path() / "exe", ec) == program) return false;
  }
  return true;
}

struct SignalCase {
  int sig;
  int exitCode;
  std::string format;
  int files;
  // Each old document has a second name: it is written through.
  bool secondNames = false;
};

// Reads made slow keep each run in its middle when the signal comes.
TEST(UnixWriting, CtrlCAndSigtermInTheMiddleLeaveTheOldDocumentsAndNoFile) {
  std::vector<SignalCase> cases = {
      {SIGINT, 130, "wp5", 1},  {SIGTERM, 143, "wp42", 1}, {SIGTERM, 143, "odt", 1},
      {SIGINT, 130, "wp5", 4},  {SIGTERM, 143, "wp5", 4},
      {SIGINT, 130, "wp5", 1, true}, {SIGTERM, 143, "odt", 4, true},
      {SIGTERM, 143, "docx", 1},     {SIGINT, 130, "docx", 4, true},
  };
  // The formats that the DOS face's signal tests cannot reach.
  for (const FormatCase& c : WrittenFormats())
    if (c.row->unixOnly) {
      cases.push_back({SIGINT, 130, std::string(c.row->name), 1});
      cases.push_back({SIGTERM, 143, std::string(c.row->name), 4, true});
    }
  for (const SignalCase& c : cases) {
    if (!CanWrite(FormatNamed(c.format)->format)) continue;
    SCOPED_TRACE(std::string(c.format) + ", signal " + std::to_string(c.sig) + ", " + std::to_string(c.files) +
                 " files");
    UnixFolder f;
    std::vector<std::string> args = {"--to", c.format, "--jobs", "4", "-q"};
    const std::string extension(FormatNamed(c.format)->extensions[0]);
    for (int i = 0; i < c.files; ++i) {
      const std::string name = "large " + std::to_string(i);
      f.Write(name + ".txt", LargeOutline());
      f.Write(name + "." + extension, kOld);
      if (c.secondNames) {
        ASSERT_EQ(link((f / (name + "." + extension)).c_str(), (f / (name + ".second")).c_str()), 0);
      }
      args.push_back(name + ".txt");
    }
    const std::set<std::string> before = Entries(f.dir.path);
    Fault slow;
    slow.slowMs = 40;
    ZirnoSetup setup = FaultSetup(slow, f.dir.path, f.dir.path);
    setup.captureErrors = true;
    setup.env["XDG_CONFIG_HOME"] = f / ".config";
    RunningZirno run = StartZirno(args, setup);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    kill(run.pid, c.sig);
    const Clock::time_point sent = Clock::now();
    const ProcessResult r = WaitForZirno(run);
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(3));
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_EQ(r.out, "");
    for (int i = 0; i < c.files; ++i) {
      EXPECT_EQ(ReadFile(f / ("large " + std::to_string(i) + "." + extension)), kOld);
      if (c.secondNames) {
        EXPECT_EQ(ReadFile(f / ("large " + std::to_string(i) + ".second")), kOld);
      }
    }
    EXPECT_EQ(Entries(f.dir.path), before);
    EXPECT_TRUE(NoRunLeft(f.dir.path, ZIRNO_PRELOADABLE_BINARY));
  }
}

// SIGKILL gives the parent no chance to end its workers: they end with it by
// themselves, take no further job and leave no file.
TEST(UnixWriting, WorkersEndWhenTheirParentIsKilled) {
  UnixFolder f;
  std::vector<std::string> args = {"--to", "wp5", "--jobs", "2", "-q"};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "large " + std::to_string(i) + ".txt";
    f.Write(name, LargeOutline());
    args.push_back(name);
  }
  const std::set<std::string> before = Entries(f.dir.path);
  Fault slow;
  slow.slowMs = 40;
  ZirnoSetup setup = FaultSetup(slow, f.dir.path, f.dir.path);
  setup.env["XDG_CONFIG_HOME"] = f / ".config";
  RunningZirno run = StartZirno(args, setup);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  kill(run.pid, SIGKILL);
  EXPECT_EQ(WaitForZirno(run).exitCode, 128 + SIGKILL);
  for (int i = 0; i < 300 && !NoRunLeft(f.dir.path, ZIRNO_PRELOADABLE_BINARY); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(NoRunLeft(f.dir.path, ZIRNO_PRELOADABLE_BINARY)) << "a worker outlived its parent";
  EXPECT_EQ(Entries(f.dir.path), before);
}

TEST(UnixWriting, AFullDiskLeavesTheOldDocumentAndNoFile) {
  for (const FormatCase& c : WrittenFormats()) {
    const std::string format(c.row->name);
    const std::string extension(c.row->extensions[0]);
    SCOPED_TRACE(format);
    UnixFolder f;
    f.Write("notes.txt", LargeOutline());
    f.Write("notes." + extension, kOld);
    const std::set<std::string> before = Entries(f.dir.path);
    Fault full;
    full.call = "write";
    full.at = 2;
    full.all = true;
    full.error = ENOSPC;
    ZirnoSetup setup = FaultSetup(full, f.dir.path, f.dir.path);
    setup.captureErrors = true;
    setup.env["XDG_CONFIG_HOME"] = f / ".config";
    const ProcessResult r = RunZirnoWith({"--to", format, "notes.txt"}, setup);
    EXPECT_EQ(r.err, "zirno: notes." + extension + ": No space left on device\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(f / ("notes." + extension)), kOld);
    EXPECT_EQ(Entries(f.dir.path), before);
  }
}

// Notes too many for memory wait in a spill file beside the document: a
// disk that fills while either is written fails the run the same way.
TEST(UnixWriting, ADiskThatFillsWhileNotesWaitLeavesTheOldDocumentAndNoFile) {
  std::string outline = ".HEAD 1  Notes\r\n";
  for (int i = 0; i < 60; ++i) outline += "\r\nText " + std::to_string(i) + " @**" + std::string(2500, 'n') + "\\ on.\r\n";
  // The formats whose notes wait for the end of the document or section.
  for (const DocumentFormat waits : {DocumentFormat::Html, DocumentFormat::Opml}) {
    const FormatRow& row = RowOf(waits);
    const std::string format(row.name);
    const std::string document = "notes." + std::string(row.extensions[0]);
    for (int at : {1, 2, 3, 5}) {
      SCOPED_TRACE(format + ", from write " + std::to_string(at));
      UnixFolder f;
      f.Write("notes.txt", outline);
      f.Write(document, kOld);
      const std::set<std::string> before = Entries(f.dir.path);
      Fault full;
      full.call = "write";
      full.at = at;
      full.all = true;
      full.error = ENOSPC;
      ZirnoSetup setup = FaultSetup(full, f.dir.path, f.dir.path);
      setup.captureErrors = true;
      setup.env["XDG_CONFIG_HOME"] = f / ".config";
      const ProcessResult r = RunZirnoWith({"--to", format, "notes.txt"}, setup);
      EXPECT_EQ(r.err, "zirno: " + document + ": No space left on device\n");
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_EQ(ReadFile(f / document), kOld);
      EXPECT_EQ(Entries(f.dir.path), before);
    }
  }
}

TEST(UnixWriting, ALinkedOutputStaysALinkAndItsTargetGetsTheDocument) {
  UnixFolder f;
  f.Write("notes.txt");
  std::filesystem::create_directory(f / "documents");
  f.Write("documents/real.wp5", kOld);
  // The target is relative and is resolved from the link's own folder, not from the current one.
  ASSERT_EQ(symlink("documents/real.wp5", (f / "notes.wp5").c_str()), 0);
  const ProcessResult r = f.Run({"--to", "wp5", "notes.txt"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(f / "notes.wp5"));
  EXPECT_TRUE(IsWp5(ReadFile(f / "documents/real.wp5")));
  // A stop leaves the link and its target as they were.
  f.Write("documents/real.wp5", kOld);
  // The second @** comes before the footnote's closing delimiter, which stops the run with exit
  // code 1 after the outline has begun.
  f.Write("notes.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  EXPECT_EQ(f.Run({"--to", "wp5", "notes.txt"}).exitCode, 1);
  EXPECT_TRUE(std::filesystem::is_symlink(f / "notes.wp5"));
  EXPECT_EQ(ReadFile(f / "documents/real.wp5"), kOld);
}

// The DOS face's tests of linked outputs cannot reach these formats.
TEST(UnixWriting, ALinkedOutputOfAUnixOnlyFormatGetsTheDocumentThatAPlainOneGets) {
  for (const FormatCase& c : WrittenFormats()) {
    if (!c.row->unixOnly) continue;
    const std::string format(c.row->name);
    const std::string name = "notes." + std::string(c.row->extensions[0]);
    SCOPED_TRACE(format);
    UnixFolder plain;
    plain.Write("notes.txt");
    ASSERT_EQ(plain.Run({"--to", format, "notes.txt"}).exitCode, 0);
    const std::string document = ReadFile(plain / name);
    ASSERT_FALSE(document.empty());

    UnixFolder f;
    f.Write("notes.txt");
    std::filesystem::create_directory(f / "documents");
    f.Write("documents/real", kOld);
    ASSERT_EQ(symlink("documents/real", (f / name).c_str()), 0);
    EXPECT_EQ(f.Run({"--to", format, "notes.txt"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(f / name));
    EXPECT_EQ(ReadFile(f / "documents/real"), document);
    f.Write("documents/real", kOld);
    f.Write("notes.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
    EXPECT_EQ(f.Run({"--to", format, "notes.txt"}).exitCode, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(f / name));
    EXPECT_EQ(ReadFile(f / "documents/real"), kOld);
  }
}

TEST(UnixWriting, AReadOnlyInputIsReadAndLeftAsItWas) {
  UnixFolder f;
  f.Write("notes.txt");
  chmod((f / "notes.txt").c_str(), 0444);
  const ProcessResult r = f.Run({"--to", "wp5", "notes.txt"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "notes.wp5")));
  EXPECT_EQ(ReadFile(f / "notes.txt"), kNotes);
  struct stat st;
  ASSERT_EQ(stat((f / "notes.txt").c_str(), &st), 0);
  // The mask takes off the file type bits and leaves the permissions, which the run must not have
  // changed.
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

}  // namespace
