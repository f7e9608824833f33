// Text lines in parts, byte files on real folders and devices, the probes
// and the DOS failure numbers that end a run.
#include "host/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/output_file.h"
#include "host/run_end.h"
#include "support/failure_of.h"
#include "support/process_runner.h"

namespace {

// Holds the outcome of one ReadLinePart call: the bytes it delivered and the flag it left in
// ended. With lineEnded false the same line goes on in the next part, so "abcdefg\nx" read with a
// max of 3 gives "abc" more, "def" more, "g" end, "x" end.
struct Part {
  std::string text;
  bool lineEnded;
  // EXPECT_EQ on two vectors of parts needs this; a wrong split, a wrong flag or a wrong number of
  // parts then fails the same check.
  bool operator==(const Part&) const = default;
};

// gtest finds this operator by argument-dependent lookup when a comparison fails, so it has to
// stay in the namespace of Part. A part prints as "abc" more or "abc" end.
std::ostream& operator<<(std::ostream& os, const Part& p) {
  return os << '"' << p.text << '"' << (p.lineEnded ? " end" : " more");
}

// Asks for the end before each read, so empty input, or input that starts with Ctrl-Z, gives an
// empty vector rather than one empty part. The buffer has room for exactly max bytes, which is the
// most a single call may store.
std::vector<Part> ReadAllParts(TextInput& in, int max) {
  std::vector<Part> parts;
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(max));
  while (!TextInputAtEnd(in)) {
    // Starts as false in each round, so a true left by the part before cannot pass for this one's
    // answer.
    bool ended = false;
    int n = ReadLinePart(in, buf.data(), max, ended);
    // Takes just the first n bytes, since the rest of buf may still hold an earlier, longer part.
    // Building the string from iterators keeps a NUL inside the line.
    parts.push_back({std::string(buf.begin(), buf.begin() + n), ended});
  }
  return parts;
}

// The text is a std::string and no char pointer because one case has a NUL in the middle; parts
// lists what is expected, in reading order.
struct LineCase {
  const char* name;
  std::string text;
  int max;
  std::vector<Part> parts;
};

// Both the memory test and the file test walk this table, so the two sources are held to the same
// splitting. A line end right after a full part belongs to that part: "abc\r\nxy" with a max of 3
// gives "abc" ended and "xy" ended, with no empty line between them.
const std::vector<LineCase>& LineCases() {
  // Some literals are cut in two, as in "\x1A" "cd", because a hex escape swallows the hex digits
  // that follow it: written together, the c and d would become part of the escape.
  static const std::vector<LineCase> kCases = {
      {"three line ends", "ab\r\ncd\rEF\ngh", 10, {{"ab", true}, {"cd", true}, {"EF", true}, {"gh", true}}},
      {"last line end is no empty line", "abc\r\n", 10, {{"abc", true}}},
      {"empty line before the end", "abc\r\n\r\n", 10, {{"abc", true}, {"", true}}},
      {"LF, CR, CR LF", "\n\r\r\n", 10, {{"", true}, {"", true}, {"", true}}},
      {"Ctrl-Z ends the input", "ab\x1A" "cd\r\nef", 10, {{"ab", true}}},
      {"only Ctrl-Z", "\x1A", 10, {}},
      {"nothing", "", 10, {}},
      {"exactly max, then CR LF", "abc\r\nxy", 3, {{"abc", true}, {"xy", true}}},
      {"exactly max, then lone CR", "abc\rxy", 3, {{"abc", true}, {"xy", true}}},
      {"exactly max, then the end", "abc", 3, {{"abc", true}}},
      {"exactly max, then Ctrl-Z", "abc\x1A" "def", 3, {{"abc", true}}},
      {"longer than max", "abcdefg\nx", 3, {{"abc", false}, {"def", false}, {"g", true}, {"x", true}}},
      {"twice max", "abcdef\nx", 3, {{"abc", false}, {"def", true}, {"x", true}}},
      // Sixteen bytes are looked at together: stops in and after the first block.
      {"Ctrl-Z after twenty bytes", std::string(20, 'a') + "\x1A" "zz\r\nyy", 40, {{std::string(20, 'a'), true}}},
      {"CR at 16 and at 31", std::string(16, 'a') + "\r" + std::string(14, 'b') + "\rc", 40,
       {{std::string(16, 'a'), true}, {std::string(14, 'b'), true}, {"c", true}}},
      {"LF at 17", std::string(17, 'a') + "\nb", 40, {{std::string(17, 'a'), true}, {"b", true}}},
      {"bytes above 127 and NUL", std::string("\xE9\0z\r\n", 5), 10, {{std::string("\xE9\0z", 3), true}}},
  };
  return kCases;
}

TEST(ReadLinePart, SplitsMemoryTextIntoLinesAndParts) {
  for (const LineCase& c : LineCases()) {
    TextInput in;
    OpenTextInputMemory(in, c.text);
    EXPECT_EQ(ReadAllParts(in, c.max), c.parts) << c.name;
  }
}

// The file is made as in.txt but opened as IN.TXT, so the cases also depend on names being found
// without regard to case.
TEST(ReadLinePart, SplitsAFileTheSameWay) {
  TempDir tmp;
  Drives drives;
  // The folder table is indexed by the drive letter counted from A, so C is entry 2.
  drives.folder['C' - 'A'] = tmp.path;
  for (const LineCase& c : LineCases()) {
    WriteFile(tmp / "in.txt", c.text);
    TextInput in;
    int failure = 0;
    // Stops the test when the open fails, since the parts read from an input that is not open
    // would say nothing about splitting.
    ASSERT_TRUE(OpenTextInput(in, drives, "C:\\IN.TXT", failure)) << failure;
    EXPECT_EQ(ReadAllParts(in, c.max), c.parts) << c.name;
    CloseTextInput(in);
  }
}

// The first line is one byte shorter than the input's buffer, so its CR lands on the buffer's last
// byte and the LF becomes the first byte of the next fill. A reader that forgot the CR at that
// edge would report an extra empty line before "b".
TEST(ReadLinePart, FindsACrLfSplitByTheBufferEdge) {
  TempDir tmp;
  Drives drives;
  drives.folder['C' - 'A'] = tmp.path;
  std::string first(sizeof(TextInput::buffer) - 1, 'a');
  WriteFile(tmp / "big.txt", first + "\r\n" + "b\r" + std::string(5000, 'c'));
  TextInput in;
  int failure = 0;
  // The name has no drive letter; C is the one drive given a folder here, so the name has to
  // resolve there.
  ASSERT_TRUE(OpenTextInput(in, drives, "big.txt", failure));
  std::vector<Part> expected = {{first, true}, {"b", true}, {std::string(5000, 'c'), true}};
  // The max must be no less than the length of the first line, or that line would come back in
  // several parts and no longer match.
  EXPECT_EQ(ReadAllParts(in, 70000), expected);
  CloseTextInput(in);
}

// gtest builds a new fixture object for each test, so a test gets its own folder and cannot see
// files changed by another. The names on disk are in mixed or lower case while the tests ask in
// capitals.
struct FileTree : ::testing::Test {
  TempDir tmp;
  Drives drives;
  void SetUp() override {
    drives.folder['C' - 'A'] = tmp.path;
    std::filesystem::create_directories(tmp / "Folder");
    WriteFile(tmp / "Data.Bin", "0123456789");
    WriteFile(tmp / "locked.txt", "keep");
    // The write bits go after the contents are written; the other way round an ordinary user could
    // not fill the file.
    chmod((tmp / "locked.txt").c_str(), 0444);
  }
};

// A probe that answers false must leave size alone, which is why size starts at -1 and is checked
// in both outcomes. For LOCKED.TXT the first probe leaves -1 and the second sets 4.
TEST_F(FileTree, ProbesTellAWritableFileFromOneThatCanOnlyBeRead) {
  struct Case {
    const char* name;
    bool readWrite;
    bool read;
    std::int64_t size;
  };
  const Case cases[] = {
      {"C:\\DATA.BIN", true, true, 10},
      {"C:\\LOCKED.TXT", false, true, 4},
      {"C:\\FOLDER", false, false, -1},
      {"C:\\MISSING.BIN", false, false, -1},
  };
  for (const Case& c : cases) {
    std::int64_t size = -1;
    EXPECT_EQ(ProbeReadWrite(drives, c.name, size), c.readWrite) << c.name;
    EXPECT_EQ(size, c.readWrite ? c.size : -1) << c.name;
    // Set back so that the size found by the read-write probe cannot stand in for the one
    // ProbeRead has to deliver.
    size = -1;
    EXPECT_EQ(ProbeRead(drives, c.name, size), c.read) << c.name;
    EXPECT_EQ(size, c.read ? c.size : -1) << c.name;
  }
  // Probing for writing must not truncate or change the file, so the contents are compared once
  // the probes are done.
  EXPECT_EQ(ReadFile(tmp / "Data.Bin"), "0123456789");
  EXPECT_EQ(ReadFile(tmp / "locked.txt"), "keep");
}

TEST_F(FileTree, AReadOnlyFileCanBeRead) {
  ByteFile f;
  int failure = 0;
  ASSERT_TRUE(OpenByteFileRead(f, drives, "C:\\LOCKED.TXT", failure));
  char got[4];
  ReadBlock(f, got, 4);
  // The four bytes have no terminating NUL, so the length is given.
  EXPECT_EQ(std::string(got, 4), "keep");
  CloseByteFile(f);
}

// A missing last name gives 2, a missing folder on the way gives 3 and a folder in place of a file
// gives 5. A path that climbs above the drive's root counts as a missing folder, and so does a
// drive without one.
TEST_F(FileTree, OpeningFailsWithItsNumber) {
  struct Case {
    const char* what;
    std::function<bool(int&)> open;
    int failure;
  };
  // The lambdas share these two objects by reference, so a failed open must leave them closed and
  // usable for the next case.
  TextInput in;
  ByteFile f;
  const Case cases[] = {
      {"text: missing file", [&](int& e) { return OpenTextInput(in, drives, "C:\\NONE.TXT", e); }, 2},
      {"text: missing folder", [&](int& e) { return OpenTextInput(in, drives, "C:\\NONE\\A.TXT", e); }, 3},
      {"text: a folder", [&](int& e) { return OpenTextInput(in, drives, "C:\\FOLDER", e); }, 5},
      {"text: above the drive", [&](int& e) { return OpenTextInput(in, drives, "C:\\..\\A.TXT", e); }, 3},
      {"read: missing file", [&](int& e) { return OpenByteFileRead(f, drives, "C:\\NONE.PCO", e); }, 2},
      {"read: a folder", [&](int& e) { return OpenByteFileRead(f, drives, "C:\\FOLDER", e); }, 5},
      {"create: missing folder", [&](int& e) { return CreateByteFile(f, drives, "C:\\NONE\\A.WP", e); }, 3},
      {"create: a folder", [&](int& e) { return CreateByteFile(f, drives, "C:\\FOLDER", e); }, 5},
      {"create: no such drive", [&](int& e) { return CreateByteFile(f, drives, "K:\\A.WP", e); }, 3},
  };
  for (const Case& c : cases) {
    int failure = 0;
    EXPECT_FALSE(c.open(failure)) << c.what;
    EXPECT_EQ(failure, c.failure) << c.what;
    EXPECT_FALSE(in.open || f.open) << c.what;
  }
}

// The file has 10 bytes: the first read takes 8, and the second asks for 8 with 2 left, which ends
// the run with 100. FailureOf gives 0 for a block that was read whole.
TEST_F(FileTree, ShortBlockReadEndsTheRunWith100) {
  ByteFile f;
  int failure = 0;
  ASSERT_TRUE(OpenByteFileRead(f, drives, "C:\\DATA.BIN", failure));
  EXPECT_EQ(ByteFileSize(f), 10);
  char buf[16];
  EXPECT_EQ(FailureOf([&] { ReadBlock(f, buf, 8); }), 0);
  EXPECT_EQ(FailureOf([&] { ReadBlock(f, buf, 8); }), 100);
  CloseByteFileQuietly(f);
}

TEST(ByteFileOnDevices, ReadFaultEndsTheRunWith30) {
  // Reading a process's memory at address 0 fails with EIO.
  Drives drives;
  drives.folder['P' - 'A'] = "/proc/self";
  ByteFile f;
  int failure = 0;
  // The open itself has to succeed, so that the 30 checked below can come only from the read.
  ASSERT_TRUE(OpenByteFileRead(f, drives, "P:\\MEM", failure)) << failure;
  char buf[16];
  EXPECT_EQ(FailureOf([&] { ReadBlock(f, buf, sizeof buf); }), 30);
  CloseByteFileQuietly(f);
}

// A memory file has no descriptor, so fd stays -1 and the string behind the pointer takes its
// place. Writes append to it, and a read past its end fails as on a short file: after 3 of 5
// bytes, asking for 3 more gives 100.
TEST(MemoryFile, ReadsAndWritesTheString) {
  std::string sink;
  ByteFile out;
  UseMemoryFile(out, &sink);
  EXPECT_TRUE(out.open);
  EXPECT_EQ(out.fd, -1);
  WriteBlock(out, "abc", 3);
  WriteBlock(out, "de", 2);
  EXPECT_EQ(sink, "abcde");
  EXPECT_EQ(ByteFileSize(out), 5);
  CloseByteFile(out);
  EXPECT_FALSE(out.open);

  std::string source = "12345";
  ByteFile in;
  UseMemoryFile(in, &source);
  char buf[8] = {};
  ReadBlock(in, buf, 3);
  EXPECT_EQ(std::string(buf, 3), "123");
  EXPECT_EQ(FailureOf([&] { ReadBlock(in, buf, 3); }), 100);
}

// The second argument is the number for a host error that has none of its own. EIO shows it: the
// result is 30 when 30 is passed and 29 when 29 is passed, while ENOENT gives 2 despite the 30.
TEST(FailureNumber, FollowsTheDosNumbers) {
  const std::pair<int, int> cases[] = {
      {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {ENFILE, 4}, {EACCES, 5}, {EPERM, 5},
      {EISDIR, 5}, {EROFS, 5},   {ENOSPC, 101}, {EDQUOT, 101}, {EIO, 30}, {EBADF, 30},
  };
  for (auto [host, dos] : cases) EXPECT_EQ(FailureNumber(host, 30), dos) << host;
  EXPECT_EQ(FailureNumber(EIO, 29), 29);
}

}  // namespace
