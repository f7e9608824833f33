// Length-prefixed string routines: single passes, in place, no allocation.
#include "text/short_string.h"

#include <algorithm>
#include <cstring>

// Changes the length byte alone. A longer length takes in whatever the buffer holds there, so a
// caller that fills the buffer itself, as ReadField does, sets the length to what was written.
void ShortString::SetLength(int n) { s[0] = static_cast<std::uint8_t>(std::clamp(n, 0, int(capacity))); }

// Text beyond the capacity is cut off. memmove allows text to be a view of this same string.
void ShortString::Assign(std::string_view text) {
  int n = std::min<int>(static_cast<int>(text.size()), capacity);
  if (n > 0) std::memmove(s + 1, text.data(), n);
  s[0] = static_cast<std::uint8_t>(n);
}

void ShortString::Append(std::string_view text) {
  int n = std::min<int>(static_cast<int>(text.size()), capacity - Len());
  if (n > 0) std::memmove(s + 1 + Len(), text.data(), n);
  s[0] = static_cast<std::uint8_t>(Len() + n);
}

void ShortString::Delete(int pos, int count) {
  if (pos < 1 || pos > Len() || count <= 0) return;
  count = std::min(count, Len() - pos + 1);
  // Closes the gap: deleting 3 characters at position 2 of abcdef moves the 2 bytes of ef from
  // position 5 to 2, and the length becomes 3.
  std::memmove(s + pos, s + pos + count, Len() - pos - count + 1);
  s[0] = static_cast<std::uint8_t>(Len() - count);
}

void ShortString::Insert(int pos, std::string_view text) {
  pos = std::clamp(pos, 1, Len() + 1);
  int n = std::min<int>(static_cast<int>(text.size()), capacity - pos + 1);
  if (n <= 0) return;
  // The part of the tail that still fits after the inserted text; the rest falls off the end. With
  // capacity 5, inserting XY at 2 into abcde keeps bc and gives aXYbc.
  int kept = std::min(Len() - pos + 1, capacity - pos + 1 - n);
  std::memmove(s + pos + n, s + pos, std::max(kept, 0));
  std::memmove(s + pos, text.data(), n);
  s[0] = static_cast<std::uint8_t>(pos - 1 + n + std::max(kept, 0));
}

std::string_view ShortString::From(int pos) const {
  if (pos < 1 || pos > Len()) return {};
  return View().substr(pos - 1);
}

int CharPos(std::uint8_t c, const ShortString& str) {
  const void* at = std::memchr(str.s + 1, c, static_cast<size_t>(str.Len()));
  // Characters start at s + 1, so the distance from s is the position counted from 1, leaving 0
  // free for not found.
  return at ? static_cast<int>(static_cast<const std::uint8_t*>(at) - str.s) : 0;
}

void StripLeading(ShortString& str, std::uint8_t c) { StripLeadingCount(str, c); }

int StripLeadingCount(ShortString& str, std::uint8_t c) {
  int n = 0;
  while (n < str.Len() && str[n + 1] == c) ++n;
  str.Delete(1, n);
  return n;
}

void StripTrailing(ShortString& str, std::uint8_t c) {
  int n = str.Len();
  while (n > 0 && str[n] == c) --n;
  str.SetLength(n);
}

// The character itself goes too: ab=cd cut at = leaves cd. Without one the string stays whole.
void DropThroughChar(ShortString& str, std::uint8_t c) {
  int p = CharPos(c, str);
  if (p > 0) str.Delete(1, p);
}

int SubstringPos(std::string_view pattern, const ShortString& str, int start) {
  if (pattern.empty() || start < 1) return 0;
  const char* p = reinterpret_cast<const char*>(str.s) + start;
  const char* end = reinterpret_cast<const char*>(str.s) + 1 + str.Len();
  // Most lines hold no first character of the pattern at all.
  while (p < end && (p = static_cast<const char*>(std::memchr(p, pattern[0], static_cast<size_t>(end - p))))) {
    // The remaining length is checked first, so that memcmp stays within the string's characters.
    if (static_cast<size_t>(end - p) >= pattern.size() && std::memcmp(p, pattern.data(), pattern.size()) == 0)
      return static_cast<int>(p - reinterpret_cast<const char*>(str.s));
    // Moves on by one character only, so overlapping tries count: aab is found at 2 in aaab.
    ++p;
  }
  return 0;
}

void UpperString(ShortString& str) {
  for (int i = 1; i <= str.Len(); ++i) str[i] = UpperAscii(str[i]);
}

void BlankToEmpty(ShortString& str) {
  for (int i = 1; i <= str.Len(); ++i)
    if (str[i] != ' ') return;
  str.SetLength(0);
}
