// The case of ASCII letters, and of those alone: outline marks and names
// keep every other byte as it is, code page 437's letters included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::uint8_t UpperAscii(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}
constexpr std::uint8_t LowerAscii(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c - 'A' + 'a') : c;
}
constexpr char UpperAscii(char c) { return static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c))); }
constexpr char LowerAscii(char c) { return static_cast<char>(LowerAscii(static_cast<std::uint8_t>(c))); }
// A word with its ASCII letters lowered, for keywords read in any case.
inline std::string LowerAsciiWord(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = LowerAscii(c);
  return lowered;
}
