// Gathers and cuts the title that a format's head names.
#include "writer/document_title.h"

#include <cstdint>

#include "text/cp437_unicode.h"
#include "text/utf8_cp437.h"
#include "writer/utf8.h"

namespace {

// The title takes the title's first bytes, cut at a character.
constexpr std::size_t kTitleLimit = 200;

}  // namespace

std::string NameAsUtf8(std::string_view name) {
  Utf8Check check;
  CheckUtf8Block(check, reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  if (Utf8CheckSaysUtf8(check)) return std::string(name);
  std::string utf8;
  for (char c : name) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) utf8 += c;
    else if (const char32_t u = Cp437ToUnicode(byte)) AppendUtf8(utf8, u);
  }
  return utf8;
}

void GatherTitle(std::string& gathered, std::string_view utf8, bool ascii) {
  if (gathered.size() >= 4 * kTitleLimit) return;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && (byte < 0x80 || !ascii)) gathered += c;
    else if (byte == '\t') gathered += ' ';
  }
}

std::string TitleText(std::string_view gathered, std::string_view outlineName) {
  std::string title;
  for (char c : gathered) {
    if (c != ' ' || (!title.empty() && title.back() != ' ')) title += c;
  }
  if (!title.empty() && title.back() == ' ') title.pop_back();
  if (title.size() > kTitleLimit) {
    std::size_t cut = kTitleLimit;
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) >> 6) == 2) --cut;
    title.resize(cut);
  }
  // A title must not be empty, even for an outline without a name.
  if (title.empty()) return outlineName.empty() ? "Outline" : std::string(outlineName);
  return title;
}
