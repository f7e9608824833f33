// The output buffer: a writer's document bytes, given to the file in blocks
// at the points a stop keeps, and patchable until then.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/files.h"

// A block is given to the file at a paragraph end once this many bytes are
// pending; a paragraph longer than the buffer is given to it early.
constexpr std::size_t kFlushThreshold = 4096;
constexpr std::size_t kOutputBufferSize = 15000;
// Blocks given to the file reach it in writes that end on a multiple of this
// size in the file: fewer calls, whole pages for the file system (a write
// that ends inside a page makes the next one share it), and a stop still
// keeps exactly the blocks given.
constexpr std::size_t kWriteSize = 65536;

// Bytes past the buffer's room that a short block may overrun: a code is
// copied in one move of this size, whatever its length.
constexpr std::size_t kSpareBytes = 16;

struct OutputBuffer {
  ByteFile* file = nullptr;
  // The last kSpareBytes are never room: see AppendShort.
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kOutputBufferSize + kWriteSize + kSpareBytes);
  std::size_t pending = 0;  // bytes[0 .. pending) are not yet in the file
  // Of those, bytes[0 .. given) were given to the file at paragraph ends and
  // wait only for the write: a stopped run keeps them.
  std::size_t given = 0;
  // Appends up to here need no room made first.
  std::size_t roomEnd = kOutputBufferSize;
  // A 5.0 footnote packet is open: its size is still to be patched, so its
  // bytes stay in memory and the buffer grows for them.
  bool holdForPatch = false;
};

// Makes room for n more bytes when the buffer is full; see Append.
void MakeRoom(OutputBuffer& out, std::size_t n);

// The longest copy that CopyBytes makes without a call.
constexpr std::size_t kShortCopy = 32;

// Copies n bytes; the few bytes of most text runs and codes without a call.
// Two copies that may overlap cover any length up to twice their size and
// read and write nothing outside the n bytes.
inline void CopyBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  if (n > kShortCopy) {
    std::memcpy(to, from, n);
  } else if (n > 16) {
    std::uint8_t head[16], tail[16];
    std::memcpy(head, from, 16);
    std::memcpy(tail, from + n - 16, 16);
    std::memcpy(to, head, 16);
    std::memcpy(to + n - 16, tail, 16);
  } else if (n >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n >= 2) {
    std::uint16_t head, tail;
    std::memcpy(&head, from, 2);
    std::memcpy(&tail, from + n - 2, 2);
    std::memcpy(to, &head, 2);
    std::memcpy(to + n - 2, &tail, 2);
  } else if (n == 1) {
    to[0] = from[0];
  }
}

// Appends what Append does not copy in line: more than kShortCopy bytes, or
// into a full buffer.
void AppendLong(OutputBuffer& out, const std::uint8_t* data, std::size_t n);

// Inline, so that a code of known length is copied without a call; a short
// run of text needs none either. The place is read once: the copy's bytes
// may alias it.
inline void Append(OutputBuffer& out, const std::uint8_t* data, std::size_t n) {
  const std::size_t at = out.pending;
  if (n > kShortCopy || at + n > out.roomEnd) return AppendLong(out, data, n);
  CopyBytes(out.bytes.data() + at, data, n);
  out.pending = at + n;
}
inline void Append(OutputBuffer& out, std::uint8_t byte) { Append(out, &byte, 1); }
template <std::size_t N>
void Append(OutputBuffer& out, const std::array<std::uint8_t, N>& code) {
  Append(out, code.data(), N);
}
// Appends the first n bytes of block; the bytes after them land past the
// end of what is pending, where nothing is kept.
inline void AppendShort(OutputBuffer& out, const std::array<std::uint8_t, kSpareBytes>& block, std::size_t n) {
  const std::size_t at = out.pending;
  if (at + n > out.roomEnd) return AppendLong(out, block.data(), n);
  std::memcpy(out.bytes.data() + at, block.data(), kSpareBytes);
  out.pending = at + n;
}
// A footnote packet opens or closes: appends stay in memory, or not.
void HoldForPatch(OutputBuffer& out, bool hold);
// At a paragraph end: gives all pending bytes to the file when enough are
// pending.
void FlushAtParagraphEnd(OutputBuffer& out);
// Appends text that a writer gathered, empties it, and flushes as at a
// paragraph's end.
void HandOnText(OutputBuffer& out, std::string& text);
// Writes what was given to the file; for a stopped run.
void WriteGiven(OutputBuffer& out);
// Writes all pending bytes, however few.
void WritePending(OutputBuffer& out);
