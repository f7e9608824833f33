// Fuzz target for the configuration file: the input is zirno.cnf in the
// current folder. Settling must end in a known way with settings in range,
// and a conversion with them must be sound.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"

std::string FuzzConfig(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder kFolder;
  kFolder.Reset({{"zirno.cnf", std::string(reinterpret_cast<const char*>(data), size)}});
  auto ctx = std::make_unique<RunContext>();
  ctx->params = {"1", "IN.TXT", "OUT.WP"};
  ctx->drives.folder['C' - 'A'] = kFolder.path;
  ctx->drives.hostCwd = kFolder.path;
  ConsoleStartMemory(ctx->console, kAnswers);
  return SettleAndConvert(*ctx);
}
