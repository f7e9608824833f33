// The buffer through which a WordPerfect writer sends its document bytes:
// written out in blocks at paragraph ends, and patchable until then.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/files.h"

// A block is written at a paragraph end once this many bytes are pending.
constexpr std::size_t kFlushThreshold = 4096;
constexpr std::size_t kOutputBufferSize = 15000;

struct OutputBuffer {
  ByteFile* file = nullptr;
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kOutputBufferSize);
  std::size_t pending = 0;  // bytes[0 .. pending) are not yet in the file
  // A 5.0 footnote packet is open: its size is still to be patched, so its
  // bytes stay in memory and the buffer grows for them.
  bool holdForPatch = false;
};

// Makes room for n more bytes when the buffer is full; see Append.
void MakeRoom(OutputBuffer& out, std::size_t n);

// Inline, so that a code of known length is copied without a call.
inline void Append(OutputBuffer& out, const std::uint8_t* data, std::size_t n) {
  if (out.pending + n > out.bytes.size()) MakeRoom(out, n);
  std::memcpy(out.bytes.data() + out.pending, data, n);
  out.pending += n;
}
inline void Append(OutputBuffer& out, std::uint8_t byte) {
  if (out.pending == out.bytes.size()) MakeRoom(out, 1);
  out.bytes[out.pending++] = byte;
}
template <std::size_t N>
void Append(OutputBuffer& out, const std::array<std::uint8_t, N>& code) {
  Append(out, code.data(), N);
}
// At a paragraph end: writes all pending bytes when enough are pending.
void FlushAtParagraphEnd(OutputBuffer& out);
// Writes all pending bytes, however few.
void WritePending(OutputBuffer& out);
