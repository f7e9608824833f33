// An outline past every 32-bit limit: 3 GB, sparse on the disk, converts
// with the free-space check, the reads and the document's positions all
// counted in 64 bits. The document goes through a FIFO, so that it takes no
// disk either; its beginning and its end are those of the same outline
// converted small.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "support/conversion_harness.h"
#include "support/process_runner.h"

namespace {

constexpr long long kOutlineSize = 3LL * 1024 * 1024 * 1024;
const std::string kHead = ".HEAD 1  A long outline\r\n\r\n";
const std::string kTail = "\r\n\r\nThe end of a long outline.\r\n";

// What a reader of the document keeps: its size, its first and last bytes.
struct Received {
  long long size = 0;
  std::string first;
  std::string last;
};

Received ReadThrough(const std::string& fifo, std::size_t keep) {
  Received r;
  int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return r;
  std::string block(1 << 20, '\0');
  ssize_t n;
  while ((n = read(fd, block.data(), block.size())) > 0) {
    const auto got = static_cast<std::size_t>(n);
    if (r.first.size() < keep) r.first.append(block, 0, std::min(keep - r.first.size(), got));
    const std::size_t tail = std::min(keep, got);
    r.last.append(block, got - tail, tail);
    if (r.last.size() > keep) r.last.erase(0, r.last.size() - keep);
    r.size += n;
  }
  close(fd);
  return r;
}

TEST(LongOutlines, ASparseOutlineOf3GbConverts) {
  TempDir dir;
  struct statvfs fs;
  ASSERT_EQ(statvfs(dir.path.c_str(), &fs), 0);
  // The check asks for the outline's size and a margin of 5 %.
  if (static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize) < kOutlineSize * 1.06)
    GTEST_SKIP() << "the free-space check needs 3.2 GB free where the test's folders are";

  // A heading, then a hole of NUL bytes that takes no disk, then a last line.
  WriteFile(dir / "in.txt", kHead);
  ASSERT_EQ(truncate((dir / "in.txt").c_str(), kOutlineSize - static_cast<long long>(kTail.size())), 0);
  {
    int fd = open((dir / "in.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, kTail.data(), kTail.size()), static_cast<ssize_t>(kTail.size()));
    close(fd);
  }
  ASSERT_EQ(mkfifo((dir / "out.wp").c_str(), 0600), 0);

  // The same outline with a hole of a few parts of a line, its last part as
  // long as the large hole's.
  const std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1"};
  const long long hole = kOutlineSize - static_cast<long long>(kHead.size() + kTail.size());
  TempDir smallDir;
  WriteFile(smallDir / "in.txt", kHead + std::string(2540 + static_cast<std::size_t>(hole % 254), '\0') + kTail);
  ASSERT_EQ(RunZirno(args, "", {}, smallDir.path).exitCode, 0);
  const std::string document = ReadFile(smallDir / "OUT.WP");
  const std::size_t keep = 64;
  ASSERT_GT(document.size(), 2 * keep);

  Received received;
  std::thread reader([&] { received = ReadThrough(dir / "out.wp", keep); });
  const ProcessResult r = RunZirno(args, "", {}, dir.path);
  reader.join();
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("\aDONE\n"), std::string::npos) << r.out;
  EXPECT_GT(received.size, kOutlineSize);
  EXPECT_EQ(Hex(received.first), Hex(document.substr(0, keep)));
  EXPECT_EQ(Hex(received.last), Hex(document.substr(document.size() - keep)));
}

}  // namespace
