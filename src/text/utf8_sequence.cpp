// Reads UTF-8 strictly: the lead bytes and continuation ranges of the
// Unicode standard's table of well-formed sequences.
#include "text/utf8_sequence.h"

#include <cstring>

namespace {

Utf8Step Start(Utf8Sequence& s, char32_t bits, int needed, std::uint8_t low, std::uint8_t high) {
  s = {bits, needed, 1, low, high};
  return Utf8Step::Pending;
}

// The lead bytes and the ranges of their first continuation byte.
Utf8Step StartSequence(Utf8Sequence& s, std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return Start(s, b & 0x1F, 1, 0x80, 0xBF);
  if (b == 0xE0) return Start(s, b & 0x0F, 2, 0xA0, 0xBF);
  if (b == 0xED) return Start(s, b & 0x0F, 2, 0x80, 0x9F);
  if (b >= 0xE1 && b <= 0xEF) return Start(s, b & 0x0F, 2, 0x80, 0xBF);
  if (b == 0xF0) return Start(s, b & 0x07, 3, 0x90, 0xBF);
  if (b >= 0xF1 && b <= 0xF3) return Start(s, b & 0x07, 3, 0x80, 0xBF);
  if (b == 0xF4) return Start(s, b & 0x07, 3, 0x80, 0x8F);
  return Utf8Step::Invalid;
}

}  // namespace

Utf8Step FeedUtf8(Utf8Sequence& s, std::uint8_t b) {
  if (s.needed == 0) {
    if (b < 0x80) {
      s.code = b;
      s.taken = 1;
      return Utf8Step::Done;
    }
    return StartSequence(s, b);
  }
  if (b < s.low || b > s.high) {
    s.needed = 0;
    return Utf8Step::InvalidAgain;
  }
  s.code = (s.code << 6) | (b & 0x3F);
  s.low = 0x80;
  s.high = 0xBF;
  ++s.taken;
  return --s.needed == 0 ? Utf8Step::Done : Utf8Step::Pending;
}

std::size_t AsciiEnd(const std::uint8_t* in, std::size_t from, std::size_t n) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = from;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, 8);
    if (word & kHighBits) break;
  }
  while (i < n && in[i] < 0x80) ++i;
  return i;
}

namespace {

std::size_t FirstCharacter(std::string_view text, char32_t& c) {
  Utf8Sequence s;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Utf8Step step = FeedUtf8(s, static_cast<std::uint8_t>(text[i]));
    if (step == Utf8Step::Done) {
      c = s.code;
      return i + 1;
    }
    if (step != Utf8Step::Pending) break;
  }
  c = 0;
  return 0;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
  char32_t c = 0;
  return FirstCharacter(text, c);
}

char32_t Utf8CharacterAt(std::string_view text) {
  char32_t c = 0;
  FirstCharacter(text, c);
  return c;
}

bool CheckUtf8Block(Utf8Check& check, const std::uint8_t* in, std::size_t n) {
  for (std::size_t i = 0; i < n && check.valid; ++i) {
    if (check.sequence.needed == 0) {
      i = AsciiEnd(in, i, n);
      if (i == n) break;
    }
    const Utf8Step step = FeedUtf8(check.sequence, in[i]);
    if (step == Utf8Step::Invalid || step == Utf8Step::InvalidAgain) check.valid = false;
    if (step == Utf8Step::Done && check.sequence.taken > 1) check.multiByte = true;
  }
  return check.valid;
}

bool Utf8CheckSaysUtf8(const Utf8Check& check) {
  return check.valid && check.multiByte && check.sequence.needed == 0;
}
