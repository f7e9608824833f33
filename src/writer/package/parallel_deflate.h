// One raw deflate stream made of independent blocks, as pigz makes it: the
// bytes are cut into blocks at fixed places, each block is compressed with
// the end of the block before it as its dictionary and flushed to a byte's
// edge, and the pieces joined in order make the stream. Blocks are
// compressed on helper threads when there are any, else in line; the
// stream's bytes are the same either way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct DeflateCrew;
// Stops the helper threads and frees what they hold.
struct EndCrew {
  void operator()(DeflateCrew* crew) const;
};

struct DeflateStream {
  std::unique_ptr<DeflateCrew, EndCrew> crew;
  std::uint64_t size = 0;  // bytes taken so far
  std::uint32_t crc = 0;   // their CRC-32, once the stream is finished
  bool finished = false;
};

// threads is how many threads may be busy with the stream, the caller's
// own among them: 1 compresses in line. Fails the run (203) when memory or
// a thread cannot be had.
void OpenDeflate(DeflateStream& d, int threads);
// Takes bytes, and appends to out whatever compressed bytes are ready.
void DeflateBytes(DeflateStream& d, std::string_view bytes, std::string& out);
// Compresses the rest, appends it to out with the stream's last block, and
// sets the CRC-32.
void FinishDeflate(DeflateStream& d, std::string& out);
// Frees the stream at any point; the helper threads have stopped when it returns.
void CloseDeflate(DeflateStream& d);
