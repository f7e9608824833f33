// The output buffer: the writes a long document reaches the file in, and a
// write that fails part way, after which what reached the file leaves the
// buffer, so that saving the buffer afterwards adds only the rest.
#include "writer/output_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "host/run_end.h"
#include "support/conversion_harness.h"

namespace {

// Whatever the paragraphs' lengths, from a few bytes to several times the
// buffer, every write but the last ends on a multiple of 64 KB in the file,
// the 5.0 prefix counted; every byte arrives once and in order.
TEST(OutputBuffer, WritesEndOnWholeBlocksOfTheFile) {
  for (DocumentFormat format : {DocumentFormat::Wp42, DocumentFormat::Wp5}) {
    MemoryWriter w(format);
    const std::string& document = w.document;
    DocumentWriter& writer = *w.writer;
    writer.Begin();
    const std::size_t prefix = document.size();
    std::size_t seen = prefix;
    const auto checkWrite = [&] {
      if (document.size() == seen) return;
      seen = document.size();
      EXPECT_EQ(seen % 65536, 0u) << (format == DocumentFormat::Wp5 ? "5.0" : "4.2");
    };
    std::string expected;
    std::mt19937 random(7);
    for (int paragraph = 0; paragraph < 400; ++paragraph) {
      const std::size_t length = paragraph % 40 == 0 ? 50000 : random() % 3000;
      for (std::size_t at = 0; at < length; at += 100) {
        const std::string run(std::min<std::size_t>(100, length - at), static_cast<char>('a' + paragraph % 26));
        writer.Text(run);
        expected += run;
        checkWrite();
      }
      writer.KeepPoint();
      checkWrite();
    }
    ASSERT_GT(seen, prefix);
    writer.Finish();
    EXPECT_TRUE(document.substr(prefix) == expected);
  }
}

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
