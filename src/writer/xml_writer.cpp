// Writes XML into a buffer: start tags left open for attributes until content
// follows, escaping of text and attribute values, and the open element list.
#include "writer/xml_writer.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void EndStartTag(XmlWriter& x) {
  if (!x.startTagOpen) return;
  x.out += '>';
  x.startTagOpen = false;
}

bool AllowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

// A byte that text cannot hold as it is: a control byte, or one of &, <, >
// and ". Every byte from 0x7F up is copied as it is.
bool NeedsCare(unsigned char c) { return c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"'; }

#if defined(__SSE2__)
// A bit for each of sixteen bytes that needs care: below 0x20 (unsigned), <
// and > (both > once bit 1 is set), & and " (both & once bit 2 is set).
unsigned CareBits(const char* at) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i low = _mm_set1_epi8(0x1F);
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, low), v);
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i quote = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(angle, quote))));
}
#endif

// The first byte from i on that needs care, or the size: sixteen bytes at a
// time, the last sixteen read again rather than one by one.
std::size_t NextCare(std::string_view s, std::size_t i) {
#if defined(__SSE2__)
  if (s.size() >= 16) {
    for (; i + 16 <= s.size(); i += 16) {
      if (const unsigned bits = CareBits(s.data() + i)) return i + static_cast<std::size_t>(std::countr_zero(bits));
    }
    if (i == s.size()) return i;
    const unsigned bits = CareBits(s.data() + s.size() - 16) >> (16 - (s.size() - i));
    return bits != 0 ? i + static_cast<std::size_t>(std::countr_zero(bits)) : s.size();
  }
#endif
  while (i < s.size() && !NeedsCare(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// Escapes &, <, > and " and drops the control characters that XML 1.0 does
// not allow (every one below 0x20 except tab, line feed and carriage return).
// The bytes between those are copied a run at a time.
void AppendEscaped(std::string& out, std::string_view utf8) {
  std::size_t from = 0;
  for (std::size_t i = NextCare(utf8, 0); i < utf8.size(); i = NextCare(utf8, from)) {
    out.append(utf8.data() + from, i - from);
    from = i + 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (AllowedControl(c)) out += static_cast<char>(c);
  }
  out.append(utf8.data() + from, utf8.size() - from);
}

}  // namespace

// Escapes the four and drops those control characters. The bytes between
// them are copied a run at a time, found through one table.
void XmlEscape(std::string& out, std::string_view utf8) { AppendEscaped(out, utf8); }

void XmlOpen(XmlWriter& x, const char* name) {
  EndStartTag(x);
  x.out += '<';
  x.out += name;
  x.open.push_back(name);
  x.startTagOpen = true;
}

void XmlAttribute(XmlWriter& x, const char* name, std::string_view value) {
  x.out += ' ';
  x.out += name;
  x.out += "=\"";
  XmlEscape(x.out, value);
  x.out += '"';
}

void XmlClose(XmlWriter& x) {
  if (x.open.empty()) return;
  if (x.startTagOpen) {
    x.out += "/>";
    x.startTagOpen = false;
  } else {
    x.out += "</";
    x.out += x.open.back();
    x.out += '>';
  }
  x.open.pop_back();
}

void XmlCloseAll(XmlWriter& x) {
  while (!x.open.empty()) XmlClose(x);
}

void XmlEmpty(XmlWriter& x, const char* name) {
  XmlOpen(x, name);
  XmlClose(x);
}

void XmlText(XmlWriter& x, std::string_view utf8) {
  if (utf8.empty()) return;
  EndStartTag(x);
  XmlEscape(x.out, utf8);
}

std::size_t XmlContentOffset(XmlWriter& x) {
  EndStartTag(x);
  return x.out.size();
}

void XmlOpenAt(XmlWriter& x, std::size_t offset, std::size_t depth, const char* name,
               std::initializer_list<XmlAttributeValue> attributes) {
  XmlWriter tag;
  XmlOpen(tag, name);
  for (const XmlAttributeValue& a : attributes) XmlAttribute(tag, a.name, a.value);
  tag.out += '>';
  x.out.insert(std::min(offset, x.out.size()), tag.out);
  x.open.insert(x.open.begin() + static_cast<std::ptrdiff_t>(std::min(depth, x.open.size())), name);
}
