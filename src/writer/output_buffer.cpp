// Appends, the block given to the file at paragraph ends, the write that
// sends the blocks given in one call, and the early write that keeps a long
// paragraph from overrunning the buffer.
#include "writer/output_buffer.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes that appends may fill, short of the spare bytes at the end.
std::size_t Capacity(const OutputBuffer& out) { return out.bytes.size() - kSpareBytes; }

void UpdateRoom(OutputBuffer& out) {
  out.roomEnd = out.holdForPatch ? Capacity(out) : std::min(Capacity(out), out.given + kOutputBufferSize);
}

// The first n bytes reached the file.
void Drop(OutputBuffer& out, std::size_t n) {
  std::memmove(out.bytes.data(), out.bytes.data() + n, out.pending - n);
  out.pending -= n;
  out.given -= n;
  UpdateRoom(out);
}

// Writes the first n bytes of the buffer.
void Send(OutputBuffer& out, std::size_t n) {
  const std::uint64_t before = out.file->written;
  try {
    WriteBlock(*out.file, out.bytes.data(), n);
  } catch (...) {
    // Whatever part of the block reached the file leaves the buffer, so that
    // a last write on the way out adds only the rest, never a second copy.
    Drop(out, static_cast<std::size_t>(out.file->written - before));
    throw;
  }
  Drop(out, n);
}

// Writes the bytes given, up to the last multiple of kWriteSize in the file
// that they reach; the rest stays given for the next write.
void SendWholeBlocks(OutputBuffer& out) {
  const std::uint64_t at = out.file->written;
  const std::uint64_t end = (at + out.given) / kWriteSize * kWriteSize;
  if (end > at) Send(out, static_cast<std::size_t>(end - at));
}

}  // namespace

// Outside a 5.0 footnote a paragraph that outgrows the buffer is given to
// the file whole at once, which keeps the file's byte order; inside one its
// bytes must stay patchable, so the buffer grows instead.
void MakeRoom(OutputBuffer& out, std::size_t n) {
  if (!out.holdForPatch && out.pending - out.given + n > kOutputBufferSize) {
    out.given = out.pending;
    SendWholeBlocks(out);
  }
  if (out.pending + n > Capacity(out)) out.bytes.resize(std::max(Capacity(out) * 2, out.pending + n) + kSpareBytes);
  UpdateRoom(out);
}

void AppendLong(OutputBuffer& out, const std::uint8_t* data, std::size_t n) {
  if (out.pending + n > out.roomEnd) MakeRoom(out, n);
  std::memcpy(out.bytes.data() + out.pending, data, n);
  out.pending += n;
}

void HoldForPatch(OutputBuffer& out, bool hold) {
  out.holdForPatch = hold;
  UpdateRoom(out);
}

// A 5.0 footnote's packet must stay in the buffer until its size is known.
void FlushAtParagraphEnd(OutputBuffer& out) {
  if (out.holdForPatch || out.pending - out.given < kFlushThreshold) return;
  out.given = out.pending;
  SendWholeBlocks(out);
  UpdateRoom(out);
}

void WriteGiven(OutputBuffer& out) {
  if (out.given > 0) Send(out, out.given);
}

void WritePending(OutputBuffer& out) {
  out.given = out.pending;
  WriteGiven(out);
}

void HandOnText(OutputBuffer& out, std::string& text) {
  Append(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  text.clear();
  FlushAtParagraphEnd(out);
}
