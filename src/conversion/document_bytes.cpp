// Tells the code page which bytes are marks, and reads the underline bytes
// back from it.
#include "conversion/document_bytes.h"

#include <array>
#include <utility>

#include "conversion/marks.h"
#include "text/utf8_cp437.h"

namespace {

// The marks above ASCII; every other byte from 0x80 to 0xFE is a character.
// 0xFF, the no-break space, is a hard space.
constexpr std::array<std::uint8_t, 11> kHighMarks = {
    kBoldOnMark,       kBoldOffMark,       kRaiseMark,      kLowerMark,      kUnderlineOnMark, kUnderlineOffMark,
    kSectionMarkHigh,  kParagraphMarkHigh, kPlainHyphenMark, kSoftHyphenMark, kHardSpaceMark,
};
constexpr int kFirstCharacterByte = 0x80;
constexpr int kLastCharacterByte = 0xFE;

int Cp437UnderlineByte(char32_t c) {
  const int byte = Cp437ByteOf(c);
  return byte >= 0 && byte <= 0xFF ? byte : -1;
}

}  // namespace

void PrepareCodePage(DocumentCodePage& page, const ConversionSettings& settings, std::function<bool(char32_t)> shows) {
  page = {};
  for (int b = kFirstCharacterByte; b <= kLastCharacterByte; ++b) page.free[static_cast<std::size_t>(b)] = true;
  for (const std::uint8_t mark : kHighMarks) page.free[mark] = false;
  page.underlineOnCharacter = settings.underlineOn;
  page.underlineOffCharacter = settings.underlineOff;
  page.shows = std::move(shows);
  SettleCodePage(page);
}

const DocumentCodePage* UnicodePage(const TextInput& in) {
  return in.decoder && in.decoder->encoding == TextEncoding::Utf8 ? &in.decoder->page : nullptr;
}

UnderlineBytes UnderlineBytesOf(const TextInput& in, const ConversionSettings& settings) {
  if (const DocumentCodePage* page = UnicodePage(in)) return {page->underlineOnByte, page->underlineOffByte};
  return {Cp437UnderlineByte(settings.underlineOn), Cp437UnderlineByte(settings.underlineOff)};
}
