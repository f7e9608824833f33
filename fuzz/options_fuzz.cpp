// Fuzz target for the command-line options: each line of the input is one
// parameter after the run mode and the two names. Settling must end in a
// known way with settings in range, and a conversion with them must be sound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"

std::string FuzzOptions(const std::uint8_t* data, std::size_t size) {
  auto ctx = std::make_unique<RunContext>();
  ctx->params = {"1", "IN.TXT", "OUT.WP"};
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    ctx->params.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  // No drive has a folder: whatever file /xF= names is missing.
  ConsoleStartMemory(ctx->console, kAnswers);
  return SettleAndConvert(*ctx);
}
