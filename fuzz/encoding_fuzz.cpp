// Fuzz target for reading UTF-8: the first byte of the input gives the size
// of the blocks in which the rest arrives and the document's format. Any cut
// between blocks must read as the whole text does; no character may become
// a mark of the outline; a carried character must stay whole; the text read
// must convert soundly in every format; and an outline that was code page
// 437 once must keep its marks.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/document_bytes.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"
#include "settings/conversion_settings.h"
#include "text/utf8_cp437.h"
#include "text/utf8_document.h"

namespace {

constexpr DocumentFormat kFormats[] = {DocumentFormat::Wp42, DocumentFormat::Wp5, DocumentFormat::Odt,
                                       DocumentFormat::Html};

// Bytes that only a mark of the outline is, and that no character of UTF-8
// text may therefore become.
constexpr std::uint8_t kMarksOnly[] = {0x94, 0x95, 0x9C, 0x9D, 0xBE, 0xBF, 0xE3, 0xE8, 0xF6, 0xFA};

// A format that shows some characters and not others, so that "?" is met.
bool ShowsSome(char32_t c) { return c % 5 != 0; }

struct Read {
  std::string bytes;
  Utf8ToDocument state;
  DocumentCodePage page;
};

void ReadInBlocks(Read& r, const std::uint8_t* text, std::size_t size, std::size_t block) {
  PrepareCodePage(r.page, ConversionSettings{}, ShowsSome);
  std::string part(MaxDocumentBytes(block), '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(part.data());
  for (std::size_t at = 0; at < size; at += block) {
    const std::size_t n = std::min(block, size - at);
    const std::size_t made = Utf8ToDocumentBlock(r.state, r.page, text + at, n, out);
    FuzzCheck(made <= MaxDocumentBytes(n), "more bytes out than a block may give");
    r.bytes.append(part.data(), made);
  }
  r.bytes.append(part.data(), FinishUtf8ToDocument(r.state, r.page, out));
}

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void CheckNoMarkMade(std::string_view in, const Read& r) {
  for (const std::uint8_t mark : kMarksOnly)
    FuzzCheck(r.bytes.find(static_cast<char>(mark)) == std::string::npos, "a character became a mark");
  // The no-break space, the soft hyphen and the default underline
  // characters become their bytes, and nothing else does.
  FuzzCheck(Count(r.bytes, "\xFF") == Count(in, "\xC2\xA0"), "hard spaces from nowhere");
  FuzzCheck(Count(r.bytes, "\xF7") == Count(in, "\xC2\xAD"), "soft hyphens from nowhere");
  FuzzCheck(Count(r.bytes, "\xF4") == Count(in, "\xE2\x8C\xA0"), "underline from nowhere");
  FuzzCheck(Count(r.bytes, "\xF5") == Count(in, "\xE2\x8C\xA1"), "underline end from nowhere");
}

void CheckCarriedWhole(const Read& r) {
  const std::string& b = r.bytes;
  for (std::size_t at = b.find(static_cast<char>(r.page.carrier)); at != std::string::npos;
       at = b.find(static_cast<char>(r.page.carrier), at + kCarriedLength)) {
    FuzzCheck(at + kCarriedLength <= b.size(), "a carried character cut short");
    const char32_t c = CarriedCharacter(r.page, static_cast<std::uint8_t>(b[at + 1]), static_cast<std::uint8_t>(b[at + 2]));
    FuzzCheck(c != 0, "a carried character that names none");
  }
}

// Returns what was read: the document's bytes and the characters replaced.
std::string CheckReading(const std::uint8_t* text, std::size_t n, std::size_t block) {
  Read whole;
  ReadInBlocks(whole, text, n, n == 0 ? 1 : n);
  Read cut;
  ReadInBlocks(cut, text, n, block);
  FuzzCheck(cut.bytes == whole.bytes, "a cut between blocks changed the text");
  const ReplacedText& a = whole.state.text;
  const ReplacedText& b = cut.state.text;
  FuzzCheck(a.replaced == b.replaced && a.firstLine == b.firstLine && a.firstColumn == b.firstColumn,
            "a cut between blocks changed what was replaced");
  if (std::all_of(text, text + n, [](std::uint8_t c) { return c < 0x80 && c != 0; }))
    FuzzCheck(whole.bytes == std::string(reinterpret_cast<const char*>(text), n), "ASCII changed");
  CheckNoMarkMade(std::string_view(reinterpret_cast<const char*>(text), n), whole);
  CheckCarriedWhole(whole);
  return std::to_string(whole.bytes.size()) + " bytes, " + std::to_string(a.replaced) + " replaced";
}

// Code page 437 saved as UTF-8 keeps every character as its byte, marks too.
void CheckMarksKept(const std::uint8_t* text, std::size_t n) {
  Utf8ToCp437 d;
  std::string out(MaxCp437Bytes(n), '\0');
  const std::size_t made = Utf8ToCp437Block(d, text, n, reinterpret_cast<std::uint8_t*>(out.data()));
  FuzzCheck(made <= MaxCp437Bytes(n), "more bytes out than in");
  if (std::string_view(reinterpret_cast<const char*>(text), n).find("\xC3\xB6") != std::string_view::npos)
    FuzzCheck(out.find('\x94') != std::string::npos, "ö read as code page 437 lost its mark");
}

}  // namespace

std::string FuzzEncoding(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return "empty";
  const std::size_t block = 1 + data[0] % 64;
  const std::uint8_t* text = data + 1;
  const std::size_t n = size - 1;
  const std::string read = CheckReading(text, n, block);
  CheckMarksKept(text, n);
  // UTF-16 is refused before the conversion reads a line.
  const bool utf16 = n >= 2 && ((text[0] == 0xFF && text[1] == 0xFE) || (text[0] == 0xFE && text[1] == 0xFF));
  if (utf16) return "UTF-16, refused";
  auto ctx = std::make_unique<RunContext>();
  return read + "; " +
         ConvertAndCheck(*ctx, std::string(reinterpret_cast<const char*>(text), n), kFormats[(data[0] >> 6) & 3],
                         TextEncoding::Utf8);
}
