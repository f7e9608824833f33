// In-process conversion runs over memory files.
#include "support/conversion_harness.h"

#include <cstdio>
#include <memory>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/run_end.h"
#include "run/conversion_run.h"
#include "writer/make_writer.h"

ConversionResult ConvertInMemory(std::string_view input, DocumentFormat format, const SettingsChange& change,
                                 TextEncoding encoding) {
  ConversionResult result;
  ConversionSettings settings;
  if (change) change(settings);
  auto console = std::make_unique<Console>();
  ConsoleStartMemory(*console, "");
  TextInput in;
  OpenTextInputMemory(in, input);
  TextDecoder decoder;
  decoder.encoding = encoding;
  if (encoding != TextEncoding::Cp437) in.decoder = &decoder;
  ByteFile out;
  UseMemoryFile(out, &result.document);
  auto writer = MakeWriter(format, out, *console, "IN.TXT", settings.language);
  auto cc = std::make_unique<ConversionContext>(ConversionContext{settings, in, *writer, *console, {}, {}, {}, {}});
  try {
    ConvertStructuredFile(*cc);
    result.exitCode = 0;
  } catch (const RunEnd& end) {
    // As the run's end does: the document keeps what its format keeps.
    result.exitCode = end.exitCode;
    if (end.kind == EndKind::Stopped) writer->Stopped();
    else writer->Failed();
  }
  result.console = console->output;
  return result;
}

ConversionResult ConvertInMemory(std::string_view input, const SettingsChange& change) {
  // These settings serve only to pick the format; the other overload starts from the defaults
  // again and applies change a second time, so change must give the same settings on every call.
  ConversionSettings settings;
  if (change) change(settings);
  return ConvertInMemory(input, FormatFor(settings, ShortString(kNameCapacity, "C:\\OUT.WP")), change);
}

MemoryWriter::MemoryWriter(DocumentFormat format, std::string_view outlineName) {
  ConsoleStartMemory(console, "");
  UseMemoryFile(file, &document);
  writer = MakeWriter(format, file, console, outlineName);
}

std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  // Unsigned, since a negative char would be widened and print as FFFFFFC1 instead of C1.
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

void Wp5(ConversionSettings& s) { s.version = WpVersion::Wp50; }

std::string Difference(std::string_view actual, std::string_view expected) {
  if (actual == expected) return {};
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Starts up to eight bytes before the difference: at 20 the dump covers bytes 12 to 35, at 5 it
  // starts at 0.
  const size_t from = at < 8 ? 0 : at - 8;
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
         ", first difference at " + std::to_string(at) + ": actual " + Hex(actual.substr(from, 24)) +
         " / expected " + Hex(expected.substr(std::min(from, expected.size()), 24));
}
