// Appends, the block write at paragraph ends, and the early write that keeps
// a long paragraph from overrunning the buffer.
#include "writer/output_buffer.h"

#include <algorithm>
#include <cstring>

// Outside a 5.0 footnote the pending bytes are written first, which keeps
// the file's byte order; inside one they must stay patchable, so the buffer
// grows instead.
void MakeRoom(OutputBuffer& out, std::size_t n) {
  if (out.pending + n <= out.bytes.size()) return;
  if (!out.holdForPatch) {
    WritePending(out);
    if (n <= out.bytes.size()) return;
  }
  out.bytes.resize(std::max(out.bytes.size() * 2, out.pending + n));
}

void FlushAtParagraphEnd(OutputBuffer& out) {
  if (out.pending >= kFlushThreshold) WritePending(out);
}

void WritePending(OutputBuffer& out) {
  if (out.pending == 0) return;
  try {
    WriteBlock(*out.file, out.bytes.data(), out.pending);
  } catch (...) {
    // Whatever part of the block reached the file leaves the buffer, so that
    // a last write on the way out adds only the rest, never a second copy.
    const std::size_t sent = out.file->blockWritten;
    std::memmove(out.bytes.data(), out.bytes.data() + sent, out.pending - sent);
    out.pending -= sent;
    throw;
  }
  out.pending = 0;
}
