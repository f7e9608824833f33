// The small escaping writer of the page: outline text and attribute values
// in, HTML text out.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "writer/html/html_markup.h"

// Bytes below 0x80 as text: <, > and & escaped, the tab kept, and the other
// control bytes dropped, since HTML text cannot hold them. Returns the last
// byte kept, or 0 when none was.
char AppendHtmlText(Markup& out, std::string_view bytes);

// A value for an attribute in double quotes: the text's escapes and ".
void AppendHtmlAttribute(std::string& out, std::string_view utf8);

// What each byte becomes in HTML text: itself, an escape, or nothing
// (control bytes other than the tab, and every byte from 0x7F up, which Text
// never holds).
enum class ByteKind : unsigned char { Plain = 0, Escaped = 1, Dropped = 2 };

constexpr std::array<ByteKind, 256> MakeByteKinds() {
  std::array<ByteKind, 256> kinds{};
  for (std::size_t c = 0; c < kinds.size(); ++c) {
    if (c == '<' || c == '>' || c == '&') kinds[c] = ByteKind::Escaped;
    else if ((c >= 0x20 && c < 0x7F) || c == '\t') kinds[c] = ByteKind::Plain;
    else kinds[c] = ByteKind::Dropped;
  }
  return kinds;
}
inline constexpr std::array<ByteKind, 256> kByteKinds = MakeByteKinds();

#if defined(__SSE2__)
// A mask of the bytes that are no plain text: below 0x20 or from 0x7F up
// (below 0x21 as signed bytes once 1 is added), < and > (both > once bit 1
// is set), and &. A tab counts as not plain here, and takes the slower way.
inline __m128i NotPlain(__m128i v) {
  const __m128i control = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(1)), _mm_set1_epi8(0x21));
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i ampersand = _mm_cmpeq_epi8(v, _mm_set1_epi8('&'));
  return _mm_or_si128(control, _mm_or_si128(angle, ampersand));
}

// Copies n bytes to `to`, which has room for them, and tells whether every
// one was plain: sixteen at a time, the last up to sixteen as two pieces
// that may overlap, so that nothing beyond them is read and no copy needs a
// call. Always inline, so that the quick ways of its callers make no call.
[[gnu::always_inline]] inline bool CopyIfPlain(char* to, const char* p, std::size_t n) {
  if (n > 16) {
    __m128i notPlain = _mm_setzero_si128();
    for (std::size_t i = 0; i + 16 < n; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      notPlain = _mm_or_si128(notPlain, NotPlain(v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
    }
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 16), last);
    return _mm_movemask_epi8(_mm_or_si128(notPlain, NotPlain(last))) == 0;
  }
  if (n >= 8) {
    const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), head);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + n - 8), tail);
    return _mm_movemask_epi8(NotPlain(_mm_unpacklo_epi64(head, tail))) == 0;
  }
  if (n >= 4) {
    std::int32_t head, tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
    return _mm_movemask_epi8(NotPlain(_mm_set_epi32(tail, head, tail, head))) == 0;
  }
  if (n == 0) return true;
  // One to three bytes: the first, the middle and the last.
  const char first = p[0], middle = p[n / 2], last = p[n - 1];
  to[0] = first;
  to[n / 2] = middle;
  to[n - 1] = last;
  const auto kind = [](char c) { return static_cast<unsigned>(kByteKinds[static_cast<unsigned char>(c)]); };
  return (kind(first) | kind(middle) | kind(last)) == static_cast<unsigned>(ByteKind::Plain);
}
#else
inline bool CopyIfPlain(char* to, const char* p, std::size_t n) {
  unsigned kinds = 0;
  for (std::size_t i = 0; i < n; ++i) {
    kinds |= static_cast<unsigned>(kByteKinds[static_cast<unsigned char>(p[i])]);
    to[i] = p[i];
  }
  return kinds == static_cast<unsigned>(ByteKind::Plain);
}
#endif

// Most pieces of text are plain: they are checked as they are copied, and
// count once all were plain; the others take AppendHtmlText.
inline char AppendHtmlTextQuickly(Markup& out, std::string_view bytes) {
  if (!CopyIfPlain(out.Room(bytes.size()), bytes.data(), bytes.size())) return AppendHtmlText(out, bytes);
  out.used += bytes.size();
  return bytes.empty() ? 0 : bytes.back();
}
