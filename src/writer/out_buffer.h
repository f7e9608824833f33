// The output buffer through which every document byte but the 5.0 prefix
// passes: written out in blocks at paragraph ends, patchable until then.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

constexpr int kOutBufSize = 15000;
// A flush writes once 4096 or more bytes are pending.
constexpr int kFlushThreshold = 4097;

struct OutputBuffer {
  // Position p (1-based) is OutBuf[p - 1].
  std::vector<std::uint8_t> OutBuf = std::vector<std::uint8_t>(kOutBufSize);
  int OutPos = 1;
  // A 5.0 footnote packet is open: its size is still to be patched, so its
  // bytes stay in memory and the buffer grows for them.
  bool HoldForPatch = false;
};

struct RunContext;

void EmitText(RunContext& ctx, std::string_view s);
void EmitBytes(RunContext& ctx, const void* data, int n);
// Writes all pending bytes when at least 4096 are pending.
void FlushOutput(RunContext& ctx);
// Writes all pending bytes, however few.
void WritePendingOutput(RunContext& ctx);
