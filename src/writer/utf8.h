// Unicode code points as UTF-8, for the formats that store text as Unicode.
#pragma once

#include <cstddef>
#include <string>

// Writes the code point's bytes to out, which has room for four, and
// returns how many.
inline std::size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// Whether a document that stores text as Unicode can hold c as text: no
// surrogate, no C1 control character, no noncharacter (U+FFFE, U+FDD0 and
// the like), which XML refuses or HTML reads as an error.
constexpr bool HoldsAsText(char32_t c) {
  if (c < 0xD800) return c < 0x80 || c > 0x9F;
  if (c <= 0xDFFF || c > 0x10FFFF) return false;
  return (c < 0xFDD0 || c > 0xFDEF) && (c & 0xFFFE) != 0xFFFE;
}

inline void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, EncodeUtf8(c, bytes));
}
