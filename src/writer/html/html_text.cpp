// Escapes text and attribute values for the page, text a run at a time.
#include "writer/html/html_text.h"

#include <array>

namespace {

// What each byte becomes in HTML text: itself, an escape, or nothing
// (control bytes other than the tab, and every byte from 0x7F up, which Text
// never holds).
enum class ByteKind : unsigned char { Plain = 0, Escaped = 1, Dropped = 2 };

constexpr std::array<ByteKind, 256> MakeByteKinds() {
  std::array<ByteKind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    if (c == '<' || c == '>' || c == '&') kinds[c] = ByteKind::Escaped;
    else if ((c >= 0x20 && c < 0x7F) || c == '\t') kinds[c] = ByteKind::Plain;
    else kinds[c] = ByteKind::Dropped;
  }
  return kinds;
}
constexpr std::array<ByteKind, 256> kByteKinds = MakeByteKinds();

}  // namespace

// Most pieces of text are a few plain bytes: they are checked together and
// copied at once. Others are copied a plain run at a time.
char AppendHtmlText(Markup& out, std::string_view bytes) {
  unsigned kinds = 0;
  for (const char c : bytes) kinds |= static_cast<unsigned>(kByteKinds[static_cast<unsigned char>(c)]);
  if (kinds == static_cast<unsigned>(ByteKind::Plain)) {
    out.Put(bytes.data(), bytes.size());
    return bytes.empty() ? 0 : bytes.back();
  }
  char last = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t from = i;
    while (i < bytes.size() && kByteKinds[static_cast<unsigned char>(bytes[i])] == ByteKind::Plain) ++i;
    if (i > from) {
      out.Put(bytes.data() + from, i - from);
      last = bytes[i - 1];
    }
    if (i == bytes.size()) break;
    const char c = bytes[i++];
    if (kByteKinds[static_cast<unsigned char>(c)] == ByteKind::Dropped) continue;
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&amp;";
    last = c;
  }
  return last;
}

void AppendHtmlAttribute(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
}
