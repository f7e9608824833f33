// Reads UTF-8 byte by byte, strictly, and maps each character to its code
// page 437 byte, "?" where there is none.
#include "text/utf8_cp437.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "text/cp437_unicode.h"

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kSectionSign = 0x00A7;
constexpr char32_t kPilcrowSign = 0x00B6;
constexpr std::uint8_t kSectionByte = 0x15;
constexpr std::uint8_t kPilcrowByte = 0x14;
constexpr std::uint8_t kHardSpaceByte = 0xFF;
constexpr std::uint8_t kReplacement = '?';

// The table's characters sorted by code point, for a binary search.
using Cp437Entry = std::pair<char32_t, std::uint8_t>;
constexpr std::array<Cp437Entry, kCp437Unicode.size()> SortedCp437() {
  std::array<Cp437Entry, kCp437Unicode.size()> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i] = {kCp437Unicode[i], static_cast<std::uint8_t>(kFirstCp437TableByte + i)};
  std::sort(entries.begin(), entries.end());
  return entries;
}
constexpr std::array<Cp437Entry, kCp437Unicode.size()> kSortedCp437 = SortedCp437();

enum class Step {
  Pending,       // the byte belongs to a sequence not yet whole
  Done,          // sequence.code holds a whole character
  Invalid,       // the byte is no UTF-8 and is spent
  InvalidAgain,  // the sequence before the byte was cut short; the byte starts afresh
};

Step Start(Utf8Sequence& s, char32_t bits, int needed, std::uint8_t low, std::uint8_t high) {
  s = {bits, needed, 1, low, high};
  return Step::Pending;
}

// The lead bytes and the ranges of their first continuation byte, as the
// Unicode standard's table of well-formed sequences gives them.
Step StartSequence(Utf8Sequence& s, std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return Start(s, b & 0x1F, 1, 0x80, 0xBF);
  if (b == 0xE0) return Start(s, b & 0x0F, 2, 0xA0, 0xBF);
  if (b == 0xED) return Start(s, b & 0x0F, 2, 0x80, 0x9F);
  if (b >= 0xE1 && b <= 0xEF) return Start(s, b & 0x0F, 2, 0x80, 0xBF);
  if (b == 0xF0) return Start(s, b & 0x07, 3, 0x90, 0xBF);
  if (b >= 0xF1 && b <= 0xF3) return Start(s, b & 0x07, 3, 0x80, 0xBF);
  if (b == 0xF4) return Start(s, b & 0x07, 3, 0x80, 0x8F);
  return Step::Invalid;
}

Step Feed(Utf8Sequence& s, std::uint8_t b) {
  if (s.needed == 0) {
    if (b < 0x80) {
      s.code = b;
      s.taken = 1;
      return Step::Done;
    }
    return StartSequence(s, b);
  }
  if (b < s.low || b > s.high) {
    s.needed = 0;
    return Step::InvalidAgain;
  }
  s.code = (s.code << 6) | (b & 0x3F);
  s.low = 0x80;
  s.high = 0xBF;
  ++s.taken;
  return --s.needed == 0 ? Step::Done : Step::Pending;
}

// Keeps the line and column of the text at hand, until the first "?".
void Track(Utf8ToCp437& d, std::uint8_t byte) {
  if (d.replaced > 0) return;
  if (byte == '\r' || (byte == '\n' && !d.afterCr)) ++d.line;
  if (byte == '\r' || byte == '\n') d.column = 0;
  else ++d.column;
  d.afterCr = byte == '\r';
}

void Replace(Utf8ToCp437& d, std::uint8_t* out, std::size_t& o) {
  if (d.replaced == 0) {
    d.firstLine = d.line;
    d.firstColumn = d.column + 1;
  }
  ++d.replaced;
  out[o++] = kReplacement;
}

void Put(Utf8ToCp437& d, char32_t code, std::uint8_t* out, std::size_t& o) {
  const bool first = d.atStart;
  d.atStart = false;
  if (first && code == kByteOrderMark) return;
  const int byte = Cp437ByteOf(code);
  if (byte < 0) return Replace(d, out, o);
  Track(d, static_cast<std::uint8_t>(byte));
  out[o++] = static_cast<std::uint8_t>(byte);
}

// The first byte from `from` on that is not ASCII; n when there is none.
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

}  // namespace

int Cp437ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c == kNoBreakSpace) return kHardSpaceByte;
  if (c == kSectionSign) return kSectionByte;
  if (c == kPilcrowSign) return kPilcrowByte;
  const auto* at = std::lower_bound(kSortedCp437.begin(), kSortedCp437.end(), Cp437Entry{c, 0});
  return at != kSortedCp437.end() && at->first == c ? at->second : -1;
}

std::size_t Utf8ToCp437Block(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n, std::uint8_t* out) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < n;) {
    switch (Feed(d.sequence, in[i])) {
      case Step::Pending: ++i; break;
      case Step::Done:
        ++i;
        Put(d, d.sequence.code, out, o);
        break;
      case Step::Invalid:
        ++i;
        d.atStart = false;
        Replace(d, out, o);
        break;
      case Step::InvalidAgain: Replace(d, out, o); break;
    }
  }
  return o;
}

void NoteAsciiText(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n) {
  if (n == 0) return;
  d.atStart = false;
  std::int64_t lineEnds = 0;
  std::size_t lastEnd = n;
  for (std::size_t i = 0; i < n; ++i) {
    const bool cr = in[i] == '\r';
    const bool lf = in[i] == '\n';
    const bool lfAfterCr = lf && (i == 0 ? d.afterCr : in[i - 1] == '\r');
    lineEnds += cr || (lf && !lfAfterCr);
    if (cr || lf) lastEnd = i;
  }
  d.line += lineEnds;
  d.column = lastEnd == n ? d.column + static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n - 1 - lastEnd);
  d.afterCr = in[n - 1] == '\r';
}

std::size_t FinishUtf8ToCp437(Utf8ToCp437& d, std::uint8_t* out) {
  if (d.sequence.needed == 0) return 0;
  d.sequence.needed = 0;
  std::size_t o = 0;
  Replace(d, out, o);
  return o;
}

bool CheckUtf8Block(Utf8Check& check, const std::uint8_t* in, std::size_t n) {
  for (std::size_t i = 0; i < n && check.valid; ++i) {
    if (check.sequence.needed == 0) {
      i = AsciiEnd(in, i, n);
      if (i == n) break;
    }
    const Step step = Feed(check.sequence, in[i]);
    if (step == Step::Invalid || step == Step::InvalidAgain) check.valid = false;
    if (step == Step::Done && check.sequence.taken > 1) check.multiByte = true;
  }
  return check.valid;
}

bool Utf8CheckSaysUtf8(const Utf8Check& check) {
  return check.valid && check.multiByte && check.sequence.needed == 0;
}
