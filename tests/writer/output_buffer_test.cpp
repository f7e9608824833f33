// The output buffer when a write fails part way: what reached the file leaves
// the buffer, so that saving the buffer afterwards adds only the rest.
#include "writer/output_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "host/run_end.h"

namespace {

TEST(OutputBuffer, AWriteFailingPartWayKeepsOnlyWhatDidNotReachTheFile) {
  // A pipe that takes 4096 bytes and then refuses more without waiting.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_GE(fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
  ASSERT_EQ(fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
  ByteFile file;
  file.fd = ends[1];
  file.open = true;
  OutputBuffer out;
  out.file = &file;

  std::string data;
  for (int i = 0; i < 10000; ++i) data.push_back(static_cast<char>('a' + i % 26));
  Append(out, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  int exitCode = 0;
  try {
    WritePending(out);
  } catch (const RunEnd& end) {
    exitCode = end.exitCode;
  }
  EXPECT_EQ(exitCode, 29);

  std::string inFile(data.size(), '\0');
  const ssize_t got = read(ends[0], inFile.data(), inFile.size());
  ASSERT_GT(got, 0);
  ASSERT_LT(got, static_cast<ssize_t>(data.size()));
  inFile.resize(static_cast<std::size_t>(got));
  const std::string pending(out.bytes.begin(), out.bytes.begin() + static_cast<std::ptrdiff_t>(out.pending));
  EXPECT_EQ(inFile + pending, data);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
