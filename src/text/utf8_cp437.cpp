// Reads UTF-8 byte by byte, strictly, and maps each character to its code
// page 437 byte, "?" where there is none.
#include "text/utf8_cp437.h"

#include <algorithm>
#include <array>

#include "text/cp437_unicode.h"
#include "text/sign_characters.h"

namespace {

// The table's characters by code point, in pages of 256: a byte for every
// character up to the table's last, 0 where code page 437 has none (no
// character of the table has byte 0). Every line of a conversion asks for
// the underline characters' bytes, so a look-up must cost no search.
constexpr std::size_t kCp437PageSize = 256;
constexpr std::size_t Cp437PageCount() {
  char32_t last = 0;
  for (const char32_t c : kCp437Unicode) last = std::max(last, c);
  return last / kCp437PageSize + 1;
}
using Cp437Pages = std::array<std::array<std::uint8_t, kCp437PageSize>, Cp437PageCount()>;
constexpr Cp437Pages Cp437BytesByCharacter() {
  Cp437Pages pages{};
  for (std::size_t i = 0; i < kCp437Unicode.size(); ++i)
    pages[kCp437Unicode[i] / kCp437PageSize][kCp437Unicode[i] % kCp437PageSize] =
        static_cast<std::uint8_t>(kFirstCp437TableByte + i);
  return pages;
}
constexpr Cp437Pages kCp437Pages = Cp437BytesByCharacter();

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
  if (c / kCp437PageSize >= kCp437Pages.size()) return -1;
  const std::uint8_t byte = kCp437Pages[c / kCp437PageSize][c % kCp437PageSize];
  return byte != 0 ? byte : -1;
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
