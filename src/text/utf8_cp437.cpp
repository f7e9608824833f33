// Reads UTF-8 byte by byte, strictly, and maps each character to its code
// page 437 byte, "?" where there is none.
#include "text/utf8_cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/cp437_unicode.h"
#include "text/sign_characters.h"

namespace {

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

void Replace(Utf8ToCp437& d, std::uint8_t* out, std::size_t& o) {
  NoteReplaced(d.text);
  out[o++] = kReplacementByte;
}

void Put(Utf8ToCp437& d, char32_t code, std::uint8_t* out, std::size_t& o) {
  const bool first = d.atStart;
  d.atStart = false;
  if (first && code == kByteOrderMark) return;
  const int byte = Cp437ByteOf(code);
  if (byte < 0) return Replace(d, out, o);
  TrackCharacter(d.text, static_cast<char32_t>(byte));
  out[o++] = static_cast<std::uint8_t>(byte);
}

}  // namespace

int Cp437ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c == kNoBreakSpaceCharacter) return kHardSpaceByte;
  if (c == kSectionCharacter) return kSectionByte;
  if (c == kPilcrowCharacter) return kPilcrowByte;
  const auto* at = std::lower_bound(kSortedCp437.begin(), kSortedCp437.end(), Cp437Entry{c, 0});
  return at != kSortedCp437.end() && at->first == c ? at->second : -1;
}

std::size_t Utf8ToCp437Block(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n, std::uint8_t* out) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < n;) {
    switch (FeedUtf8(d.sequence, in[i])) {
      case Utf8Step::Pending: ++i; break;
      case Utf8Step::Done:
        ++i;
        Put(d, d.sequence.code, out, o);
        break;
      case Utf8Step::Invalid:
        ++i;
        d.atStart = false;
        Replace(d, out, o);
        break;
      case Utf8Step::InvalidAgain: Replace(d, out, o); break;
    }
  }
  return o;
}

std::size_t FinishUtf8ToCp437(Utf8ToCp437& d, std::uint8_t* out) {
  if (d.sequence.needed == 0) return 0;
  d.sequence.needed = 0;
  std::size_t o = 0;
  Replace(d, out, o);
  return o;
}
