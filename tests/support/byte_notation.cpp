// Reads the byte notation of the tests' expected documents.
#include "support/byte_notation.h"

#include <stdexcept>

namespace {

// Turns the notation into raw bytes in one left-to-right pass, with HexDigit giving the value of
// each digit. Malformed input throws std::invalid_argument, so a mistyped expectation fails at
// once instead of comparing as a shorter string.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  throw std::invalid_argument("not a hex digit in byte notation");
}

}  // namespace

std::string Bytes(std::string_view notation) {
  std::string out;
  for (std::size_t i = 0; i < notation.size();) {
    const char c = notation[i];
    if (c == ' ' || c == '\n') {
      ++i;
    } else if (c == '\'') {
      const std::size_t end = notation.find('\'', i + 1);
      if (end == std::string_view::npos) throw std::invalid_argument("unclosed text in byte notation");
      out.append(notation.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      if (i + 1 >= notation.size()) throw std::invalid_argument("half a byte in byte notation");
      // Both digits must be adjacent: 4A gives 4 * 16 + 10 = 0x4A, while a blank between them
      // throws.
      out.push_back(static_cast<char>(HexDigit(c) * 16 + HexDigit(notation[i + 1])));
      i += 2;
    }
  }
  return out;
}
