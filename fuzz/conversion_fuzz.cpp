// Fuzz target for the conversion: the first three bytes choose the settings
// and the underline characters, the rest is the structured file. Every run
// must end normally or with a stop, and a finished document must be well
// formed.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "conversion/driver.h"
#include "host/run_end.h"
#include "run/run_context.h"
#include "support/document_structure.h"

namespace {

void ChooseSettings(ConversionSettings& s, std::uint8_t bits, std::uint8_t on, std::uint8_t off) {
  s.WpVersion = (bits & 1) ? 2 : 1;
  s.HasTitle = bits & 2;
  s.NoTitle = bits & 4;
  s.CenterTitle = bits & 8;
  s.HeadingsIndented = bits & 16;
  s.TextIndented[0] = bits & 32;
  s.ProtectHeadings[0] = bits & 64;
  s.TextSpacing[0] = (bits & 128) ? 2 : 1;
  s.NumberingMode = (on ^ off) & 1;
  s.UnderlineOnFlag = on;
  s.UnderlineOffFlag = off == on ? static_cast<std::uint8_t>(on + 1) : off;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  auto ctx = std::make_unique<RunContext>();
  ConsoleStartMemory(ctx->console, "");
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  OpenTextInputMemory(ctx->InFile, text);
  std::string document;
  UseMemoryFile(ctx->OutFile, &document);
  ChooseSettings(ctx->settings, data[0], data[1], data[2]);
  int exitCode = -1;
  try {
    ConvertStructuredFile(*ctx);
  } catch (const RunEnd& end) {
    exitCode = end.exitCode;
  }
  if (exitCode != 0 && exitCode != 3) std::abort();
  if (exitCode == 0) {
    const bool wp5 = ctx->settings.WpVersion == 2;
    const std::string problem = wp5 ? CheckWp5Body(std::string_view(document).substr(66)) : CheckWp42Body(document);
    if (!problem.empty()) std::abort();
  }
  return 0;
}
