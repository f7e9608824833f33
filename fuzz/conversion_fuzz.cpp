// Fuzz target for the conversion: the first three bytes choose the settings
// and the underline characters, the rest is the structured file. Every run
// must end normally or with a stop, and a finished document must be well
// formed.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"

namespace {

void ChooseSettings(ConversionSettings& s, std::uint8_t bits, std::uint8_t on, std::uint8_t off) {
  s.Version = (bits & 1) ? WpVersion::Wp50 : WpVersion::Wp42;
  s.Title = (bits & 2) ? TitleChoice::Title : (bits & 4) ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.CenterTitle = bits & 8;
  s.HeadingsIndented = bits & 16;
  s.TextIndented = bits & 32;
  s.ProtectHeadings = bits & 64;
  s.TextSpacing = (bits & 128) ? 2 : 1;
  s.Numbering = ((on ^ off) & 1) ? NumberingMode::Fixed : NumberingMode::Automatic;
  s.UnderlineOnFlag = on;
  s.UnderlineOffFlag = off == on ? static_cast<std::uint8_t>(on + 1) : off;
}

}  // namespace

int FuzzConversion(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  auto ctx = std::make_unique<RunContext>();
  ChooseSettings(ctx->settings, data[0], data[1], data[2]);
  ConvertAndCheck(*ctx, std::string(reinterpret_cast<const char*>(data + 3), size - 3));
  return 0;
}
