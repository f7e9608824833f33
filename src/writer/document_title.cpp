// Gathers the title's words and tidies them into a document's name.
#include "writer/document_title.h"

#include <cstdint>

#include "text/cp437_unicode.h"
#include "text/utf8_sequence.h"
#include "writer/utf8.h"

namespace {

// Enough for any limit a format sets, however many blanks stand between the
// words: the rest of a very long title is never shown.
constexpr std::size_t kGatheredLimit = 800;

}  // namespace

void NoteTitle(DocumentTitle& title, std::string_view utf8, bool ascii) {
  if (title.gathered.size() >= kGatheredLimit) return;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && (byte < 0x80 || !ascii))
      title.gathered += c;
    else if (byte == '\t')
      title.gathered += ' ';
  }
}

std::string TitleWords(const DocumentTitle& title, std::size_t limit) {
  std::string words;
  for (char c : title.gathered) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  if (words.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(words[cut]) >> 6) == 2) --cut;
    words.resize(cut);
  }
  return words;
}

std::string NameAsUtf8(std::string_view name) {
  Utf8Check check;
  CheckUtf8Block(check, reinterpret_cast<const std::uint8_t *>(name.data()), name.size());
  if (Utf8CheckSaysUtf8(check)) return std::string(name);
  std::string utf8;
  for (char c : name) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80)
      utf8 += c;
    else if (const char32_t u = Cp437ToUnicode(byte))
      AppendUtf8(utf8, u);
  }
  return utf8;
}
