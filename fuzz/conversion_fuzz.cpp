// Fuzz target for the conversion: the first three bytes choose the settings
// and the underline characters, the rest is the structured file. Every run
// must end normally or with a stop, and a finished document must be well
// formed.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/run_end.h"
#include "support/document_structure.h"
#include "writer/make_writer.h"

namespace {

void ChooseSettings(ConversionSettings& s, std::uint8_t bits, std::uint8_t on, std::uint8_t off) {
  s.Version = (bits & 1) ? WpVersion::Wp50 : WpVersion::Wp42;
  s.Title = (bits & 2) ? TitleChoice::Title : (bits & 4) ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.CenterTitle = bits & 8;
  s.HeadingsIndented = bits & 16;
  s.TextIndented[0] = bits & 32;
  s.ProtectHeadings[0] = bits & 64;
  s.TextSpacing[0] = (bits & 128) ? 2 : 1;
  s.Numbering = ((on ^ off) & 1) ? NumberingMode::Fixed : NumberingMode::Automatic;
  s.UnderlineOnFlag = on;
  s.UnderlineOffFlag = off == on ? static_cast<std::uint8_t>(on + 1) : off;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  ConversionSettings settings;
  ChooseSettings(settings, data[0], data[1], data[2]);
  auto console = std::make_unique<Console>();
  ConsoleStartMemory(*console, "");
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  TextInput in;
  OpenTextInputMemory(in, text);
  std::string document;
  ByteFile out;
  UseMemoryFile(out, &document);
  const bool wp5 = settings.Version == WpVersion::Wp50;
  auto writer = MakeWriter(wp5 ? DocumentFormat::Wp5 : DocumentFormat::Wp42, out, *console);
  auto cc = std::make_unique<ConversionContext>(ConversionContext{settings, in, *writer, *console, {}, {}, {}, {}});
  int exitCode = 0;
  try {
    ConvertStructuredFile(*cc);
  } catch (const RunEnd& end) {
    exitCode = end.exitCode;
  }
  if (exitCode != 0 && exitCode != 3) std::abort();
  if (exitCode == 0) {
    const std::string problem = wp5 ? CheckWp5Body(std::string_view(document).substr(66)) : CheckWp42Body(document);
    if (!problem.empty()) std::abort();
  }
  return 0;
}
