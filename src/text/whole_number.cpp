// Reads whole numbers written in decimal or in "$" hexadecimal.
#include "text/whole_number.h"

// Scans the text once from left to right, gathers the digits as a positive 64-bit value, and
// applies sign and 32-bit range only at the end.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // No digit follows the blanks, sign or "$", so "", "-" and "$" are refused rather than read as
  // 0.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // Checked after each digit, so that a long run of digits cannot overflow the 64 bits.
    if (value > (std::int64_t{1} << 32)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) {
    // "$FFFFFFFF" reads as -1, as a 32-bit hexadecimal constant does.
    if (base == 16 && !negative && value <= UINT32_MAX) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}
