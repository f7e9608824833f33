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
// Whether a vector holds a byte that is no plain text: below 0x20 or from
// 0x80 up (both below 0x20 as signed bytes), 0x7F, <, > or &. A tab counts
// as not plain here, and takes the slower way.
inline bool AnyNotPlain(__m128i v) {
  const __m128i special =
      _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F))),
                   _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')),
                                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')), _mm_cmpeq_epi8(v, _mm_set1_epi8('&')))));
  return _mm_movemask_epi8(special) != 0;
}

// Up to sixteen bytes all plain, as two pieces of eight or four that may
// overlap.
inline bool ShortAllPlain(const char* p, std::size_t n) {
  if (n >= 8) {
    const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8));
    return !AnyNotPlain(_mm_unpacklo_epi64(head, tail));
  }
  if (n >= 4) {
    std::int32_t head, tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    return !AnyNotPlain(_mm_set_epi32(tail, head, tail, head));
  }
  for (; n > 0; ++p, --n)
    if (kByteKinds[static_cast<unsigned char>(*p)] != ByteKind::Plain) return false;
  return true;
}

// Every byte plain, sixteen at a time.
inline bool AllPlain(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n > 16; p += 16, n -= 16)
    if (AnyNotPlain(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))) return false;
  return ShortAllPlain(p, n);
}
#else
inline bool AllPlain(std::string_view bytes) {
  unsigned kinds = 0;
  for (const char c : bytes) kinds |= static_cast<unsigned>(kByteKinds[static_cast<unsigned char>(c)]);
  return kinds == static_cast<unsigned>(ByteKind::Plain);
}
inline bool ShortAllPlain(const char* p, std::size_t n) { return AllPlain({p, n}); }
#endif

// A piece of one to kShortText plain bytes, the most common, checked at once.
constexpr std::size_t kShortText = 16;
inline bool ShortPlain(std::string_view bytes) {
  return bytes.size() - 1 < kShortText && ShortAllPlain(bytes.data(), bytes.size());
}

// Most pieces of text are a few plain bytes: they are checked together and
// copied at once, without a call; the others take AppendHtmlText.
inline char AppendHtmlTextQuickly(Markup& out, std::string_view bytes) {
  if (!AllPlain(bytes)) return AppendHtmlText(out, bytes);
  out.Put(bytes.data(), bytes.size());
  return bytes.empty() ? 0 : bytes.back();
}
