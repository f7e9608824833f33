// Position and seek of byte files, in memory and on disk: a writer that goes
// back to patch a header finds its bytes where it put them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/files.h"
#include "host/run_end.h"
#include "support/process_runner.h"

namespace {

// Writes "abcdef", goes back to patch "XY" over "cd", then writes "gh" at the
// end and "!" two bytes past it.
void PatchAndExtend(ByteFile& f) {
  WriteBlock(f, "abcdef", 6);
  EXPECT_EQ(ByteFilePosition(f), 6);
  SeekByteFile(f, 2);
  WriteBlock(f, "XY", 2);
  EXPECT_EQ(ByteFilePosition(f), 4);
  SeekByteFile(f, 6);
  WriteBlock(f, "gh", 2);
  SeekByteFile(f, 10);
  WriteBlock(f, "!", 1);
}

const std::string kPatched("abXYefgh\0\0!", 11);

TEST(ByteFilePosition, MemoryFilePatchesAndGrows) {
  std::string data;
  ByteFile f;
  UseMemoryFile(f, &data);
  PatchAndExtend(f);
  EXPECT_EQ(data, kPatched);
}

TEST(ByteFilePosition, DiskFilePatchesAndGrows) {
  TempDir dir;
  ByteFile f;
  f.fd = ::open((dir / "f").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  ASSERT_GE(f.fd, 0);
  f.open = true;
  PatchAndExtend(f);
  CloseByteFile(f);
  EXPECT_EQ(ReadFile(dir / "f"), kPatched);
}

TEST(ByteFilePosition, PipeCannotSeek) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ByteFile f;
  f.fd = fds[1];
  f.open = true;
  try {
    SeekByteFile(f, 0);
    ADD_FAILURE() << "a pipe took a seek";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.exitCode, 31);
  }
  ::close(fds[0]);
  CloseByteFileQuietly(f);
}

}  // namespace
