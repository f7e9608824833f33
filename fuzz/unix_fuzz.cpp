// Fuzz target for the Unix face's command line: each line of the input is
// one argument. Reading must end in an answer, the request it gives must be
// in range, and a conversion with its settings must be sound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"
#include "run/unix_command_line.h"
#include "settings/settle_settings.h"

namespace {

bool InRange(const UnixRequest& r) {
  const ConversionSettings& s = r.settings;
  const auto spacing = [](int v) { return v == 1 || v == 2; };
  bool knownFormat = r.format == nullptr;
  for (const FormatRow& f : Formats()) knownFormat = knownFormat || r.format == &f;
  return knownFormat && r.jobs >= 0 && spacing(s.textSpacing) && spacing(s.headingSpacing) &&
         !s.versionGiven && !s.versionInConfigFile;
}

}  // namespace

std::string FuzzUnix(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    args.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  UnixRequest request;
  std::string error;
  const bool read = ReadUnixCommandLine(args, request, error);
  FuzzCheck(read == error.empty(), "a command line refused without a reason, or read with one");
  if (!read) return "refused: " + OneLine(error);
  FuzzCheck(InRange(request), "a request out of range");
  auto ctx = std::make_unique<RunContext>();
  ctx->settings = request.settings;
  ApplyNumberingDefault(ctx->settings);
  if (!UnderlineFlagsDiffer(ctx->settings)) return "read, with underline flags alike";
  return "read; " + ConvertAndCheck(*ctx, OutlineShowingSettings(ctx->settings));
}
