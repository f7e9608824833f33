// Fuzz target for the conversion: the first three bytes choose the settings,
// the underline characters and a page or WordPerfect, the rest is the
// structured file, and a hash of the whole input chooses OpenDocument. Every
// run must end normally or with a stop, and a finished document must be
// well formed.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"
#include "text/cp437_unicode.h"

namespace {

// One input in 64 writes OpenDocument and one a Word document, chosen by a
// hash of the whole input rather than by a byte of it: a package's run costs
// the fuzzer some twenty WordPerfect runs, and the mutants of an input that
// wrote it write it no more often than any others, however many of them the
// corpus keeps. Of the rest, one in sixteen writes OPML, and the others keep
// the version their first bit chose before, or a page. A build without
// packages converts the chosen ones to 5.0 alone.
DocumentFormat ChooseFormat(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  if (hash % 64 == 0) return DocumentFormat::Odt;
  if (hash % 64 == 1) return DocumentFormat::Docx;
  // One in sixteen others an OPML outline, as cheap to write as a page.
  if (hash % 16 == 1) return DocumentFormat::Opml;
  const bool wp5 = data[0] & 1;
  // A page in place of 5.0 when a bit of the underline characters says so.
  if (wp5 && ((data[1] ^ data[2]) & 2) != 0) return DocumentFormat::Html;
  return wp5 ? DocumentFormat::Wp5 : DocumentFormat::Wp42;
}

void ChooseSettings(ConversionSettings& s, std::uint8_t bits, std::uint8_t on, std::uint8_t off) {
  s.version = (bits & 1) ? WpVersion::Wp50 : WpVersion::Wp42;
  s.title = (bits & 2) ? TitleChoice::Title : (bits & 4) ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.centerTitle = bits & 8;
  s.headingsIndented = bits & 16;
  s.textIndented = bits & 32;
  s.protectHeadings = bits & 64;
  s.textSpacing = (bits & 128) ? 2 : 1;
  s.numbering = ((on ^ off) & 1) ? NumberingMode::Fixed : NumberingMode::Automatic;
  s.underlineOn = Cp437Character(on);
  s.underlineOff = Cp437Character(off == on ? static_cast<std::uint8_t>(on + 1) : off);
}

}  // namespace

std::string FuzzConversion(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return "too short for settings";
  auto ctx = std::make_unique<RunContext>();
  ChooseSettings(ctx->settings, data[0], data[1], data[2]);
  return ConvertAndCheck(*ctx, std::string(reinterpret_cast<const char*>(data + 3), size - 3),
                         ChooseFormat(data, size));
}
