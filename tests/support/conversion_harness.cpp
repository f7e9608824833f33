// In-process conversion runs over memory files.
#include "support/conversion_harness.h"

#include <cstdio>
#include <memory>

#include "conversion/driver.h"
#include "host/run_end.h"
#include "run/run_context.h"

ConversionResult ConvertInMemory(std::string_view input, const SettingsChange& change) {
  auto ctx = std::make_unique<RunContext>();
  ConsoleStartMemory(ctx->console, "");
  std::string text(input);
  OpenTextInputMemory(ctx->InFile, text);
  ConversionResult result;
  UseMemoryFile(ctx->OutFile, &result.document);
  if (change) change(ctx->settings);
  try {
    ConvertStructuredFile(*ctx);
  } catch (const RunEnd& end) {
    result.exitCode = end.exitCode;
  }
  result.console = ctx->console.output;
  return result;
}

std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

void Wp5(ConversionSettings& s) { s.WpVersion = 2; }

std::string Difference(std::string_view actual, std::string_view expected) {
  if (actual == expected) return {};
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const size_t from = at < 8 ? 0 : at - 8;
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
         ", first difference at " + std::to_string(at) + ": actual " + Hex(actual.substr(from, 24)) +
         " / expected " + Hex(expected.substr(std::min(from, expected.size()), 24));
}
