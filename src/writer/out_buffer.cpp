// The output buffer: appends, the flush at paragraph ends, and the early write
// that keeps a long paragraph from overrunning it.
#include "writer/out_buffer.h"

#include <cstring>

#include "host/run_end.h"
#include "run/run_context.h"

namespace {

// The bytes that a failed write still put in the file leave the buffer, so
// that the exit handler's save of the buffer writes only the rest.
void DropWritten(OutputBuffer& b, size_t written) {
  const size_t pending = static_cast<size_t>(b.OutPos - 1);
  std::memmove(b.OutBuf.data(), b.OutBuf.data() + written, pending - written);
  b.OutPos -= static_cast<int>(written);
}

void WriteAllPending(RunContext& ctx) {
  OutputBuffer& b = ctx.out;
  if (b.OutPos > 1) {
    try {
      WriteBlock(ctx.OutFile, b.OutBuf.data(), static_cast<size_t>(b.OutPos - 1));
    } catch (const RunEnd&) {
      DropWritten(b, ctx.OutFile.blockWritten);
      throw;
    }
  }
  b.OutPos = 1;
}

// Makes room for n more bytes. Outside a 5.0 footnote the pending bytes are
// written first, which keeps the file's byte order; inside one they must stay
// patchable, so the buffer grows instead.
void MakeRoom(RunContext& ctx, int n) {
  OutputBuffer& b = ctx.out;
  const size_t needed = static_cast<size_t>(b.OutPos - 1 + n);
  if (needed <= b.OutBuf.size()) return;
  if (!b.HoldForPatch) {
    WriteAllPending(ctx);
    if (static_cast<size_t>(n) <= b.OutBuf.size()) return;
  }
  b.OutBuf.resize(std::max(b.OutBuf.size() * 2, static_cast<size_t>(b.OutPos - 1 + n)));
}

}  // namespace

void EmitText(RunContext& ctx, std::string_view s) { EmitBytes(ctx, s.data(), static_cast<int>(s.size())); }

void EmitBytes(RunContext& ctx, const void* data, int n) {
  if (n <= 0) return;
  MakeRoom(ctx, n);
  std::memcpy(ctx.out.OutBuf.data() + ctx.out.OutPos - 1, data, static_cast<size_t>(n));
  ctx.out.OutPos += n;
}

void FlushOutput(RunContext& ctx) {
  if (ctx.out.OutPos >= kFlushThreshold) WriteAllPending(ctx);
}

void WritePendingOutput(RunContext& ctx) { WriteAllPending(ctx); }
