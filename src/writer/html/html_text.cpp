// Escapes text and attribute values for the page, text a run at a time.
#include "writer/html/html_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>

namespace {

// What each byte becomes in HTML text: itself, an escape, or nothing
// (control bytes other than the tab, and every byte from 0x7F up, which Text
// never holds).
enum class ByteKind : unsigned char { Plain, Escaped, Dropped };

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

// Where the plain run that begins at i ends: sixteen bytes at a time where
// the processor can, then byte by byte.
std::size_t PlainRunEnd(std::string_view bytes, std::size_t i) {
#if defined(__SSE2__)
  // Every byte below 0x20 or from 0x80 up compares below 0x20 as a signed
  // byte; the tab is found here too, and taken as plain below.
  const __m128i below = _mm_set1_epi8(0x20);
  const __m128i del = _mm_set1_epi8(0x7F);
  const __m128i lt = _mm_set1_epi8('<');
  const __m128i gt = _mm_set1_epi8('>');
  const __m128i amp = _mm_set1_epi8('&');
  for (; i + 16 <= bytes.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi8(v, below), _mm_cmpeq_epi8(v, del)),
        _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_or_si128(_mm_cmpeq_epi8(v, gt), _mm_cmpeq_epi8(v, amp))));
    if (_mm_movemask_epi8(special) != 0) break;
  }
#endif
  while (i < bytes.size() && kByteKinds[static_cast<unsigned char>(bytes[i])] == ByteKind::Plain) ++i;
  return i;
}

}  // namespace

// Plain runs are copied whole.
char AppendHtmlText(std::string& out, std::string_view bytes) {
  char last = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t from = i;
    i = PlainRunEnd(bytes, i);
    if (i > from) {
      out.append(bytes.data() + from, i - from);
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
