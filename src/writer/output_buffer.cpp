// Appends, the block given to the file at paragraph ends, the write that
// sends the blocks given in one call, and the early write that keeps a long
// paragraph from overrunning the buffer.
#include "writer/output_buffer.h"

#include <algorithm>
#include <cstring>

namespace {

void UpdateRoom(OutputBuffer& out) {
  out.roomEnd = out.holdForPatch ? out.bytes.size() : std::min(out.bytes.size(), out.given + kOutputBufferSize);
}

}  // namespace

// Outside a 5.0 footnote a paragraph that outgrows the buffer is written
// whole at once, which keeps the file's byte order; inside one its bytes must
// stay patchable, so the buffer grows instead.
void MakeRoom(OutputBuffer& out, std::size_t n) {
  if (!out.holdForPatch && out.pending - out.given + n > kOutputBufferSize) {
    WritePending(out);
  } else if (!out.holdForPatch && out.pending + n > out.bytes.size()) {
    WriteGiven(out);
  }
  if (out.pending + n > out.bytes.size()) out.bytes.resize(std::max(out.bytes.size() * 2, out.pending + n));
  UpdateRoom(out);
}

void HoldForPatch(OutputBuffer& out, bool hold) {
  out.holdForPatch = hold;
  UpdateRoom(out);
}

// A 5.0 footnote's packet must stay in the buffer until its size is known.
void FlushAtParagraphEnd(OutputBuffer& out) {
  if (out.holdForPatch || out.pending - out.given < kFlushThreshold) return;
  out.given = out.pending;
  if (out.given >= kWriteSize) WriteGiven(out);
  UpdateRoom(out);
}

void WriteGiven(OutputBuffer& out) {
  if (out.given == 0) return;
  std::size_t sent = out.given;
  try {
    WriteBlock(*out.file, out.bytes.data(), out.given);
  } catch (...) {
    // Whatever part of the block reached the file leaves the buffer, so that
    // a last write on the way out adds only the rest, never a second copy.
    sent = out.file->blockWritten;
    std::memmove(out.bytes.data(), out.bytes.data() + sent, out.pending - sent);
    out.pending -= sent;
    out.given -= sent;
    UpdateRoom(out);
    throw;
  }
  std::memmove(out.bytes.data(), out.bytes.data() + sent, out.pending - sent);
  out.pending -= sent;
  out.given = 0;
  UpdateRoom(out);
}

void WritePending(OutputBuffer& out) {
  out.given = out.pending;
  WriteGiven(out);
}
