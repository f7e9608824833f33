// Puts held characters in composed form with utf8proc, which knows
// Unicode's decompositions, combining classes and compositions.
#include "text/composed_form.h"

#include <utf8proc.h>

#include <array>
#include <cstdint>

namespace {

constexpr utf8proc_uint16_t kNoIndex = UINT16_MAX;
// utf8proc marks the characters that compose as the second of a pair with
// this bit of their composition index.
constexpr utf8proc_uint16_t kSecondOfPair = 0x8000;
constexpr utf8proc_option_t kComposed = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);

// Hangul vowels and final consonants join the syllable before them by
// arithmetic, not through the composition table.
bool JoinsHangulSyllable(char32_t c) { return (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2); }

// Three Tibetan vowel signs have no combining class but decompose into
// marks that do, and so may move in front of the marks before them.
bool DecomposesIntoMarks(char32_t c) { return c == 0x0F73 || c == 0x0F75 || c == 0x0F81; }

bool ComposesAlone(char32_t c) {
  utf8proc_int32_t one[kMaxComposedCharacters];
  int boundary = 0;
  const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), one,
                                                     static_cast<utf8proc_ssize_t>(kMaxComposedCharacters), kComposed,
                                                     &boundary);
  if (n < 1) return false;
  return utf8proc_normalize_utf32(one, n, kComposed) == 1 && static_cast<char32_t>(one[0]) == c;
}

bool StaysAloneLookedUp(char32_t c) {
  const utf8proc_property_t* p = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
  return p->decomp_seqindex == kNoIndex || p->decomp_type != 0 || ComposesAlone(c);
}

bool StartsLookedUp(char32_t c) {
  if (c < 0x80) return true;
  if (JoinsHangulSyllable(c) || DecomposesIntoMarks(c)) return false;
  const utf8proc_property_t* p = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
  return p->combining_class == 0 && (p->comb_index == kNoIndex || p->comb_index < kSecondOfPair);
}

constexpr std::uint8_t kKnown = 1;
constexpr std::uint8_t kStarts = 2;
constexpr std::uint8_t kStaysAlone = 4;

std::uint8_t KnownOf(ComposedForm& f, char32_t c) {
  std::uint8_t& known = f.known[c];
  if (known == 0)
    known = static_cast<std::uint8_t>(kKnown | (StartsLookedUp(c) ? kStarts : 0) | (StaysAloneLookedUp(c) ? kStaysAlone : 0));
  return known;
}

bool StaysAlone(ComposedForm& f, char32_t c) {
  return c < f.known.size() ? (KnownOf(f, c) & kStaysAlone) != 0 : StaysAloneLookedUp(c);
}

int CombiningClass(utf8proc_int32_t c) { return utf8proc_get_property(c)->combining_class; }

// Unicode's canonical order: marks after a character sorted by their
// combining class, marks of one class kept in their order.
void OrderMarks(utf8proc_int32_t* all, utf8proc_ssize_t n) {
  for (utf8proc_ssize_t i = 1; i < n; ++i) {
    const utf8proc_int32_t c = all[i];
    const int cc = CombiningClass(c);
    if (cc == 0) continue;
    utf8proc_ssize_t j = i;
    for (; j > 0 && CombiningClass(all[j - 1]) > cc; --j) all[j] = all[j - 1];
    all[j] = c;
  }
}

}  // namespace

bool StartsComposition(ComposedForm& f, char32_t c) {
  return c < f.known.size() ? (KnownOf(f, c) & kStarts) != 0 : StartsLookedUp(c);
}

bool AsciiComposes(std::uint8_t c) {
  static const std::array<bool, 0x80> kComposes = [] {
    std::array<bool, 0x80> table{};
    for (int i = 0; i < 0x80; ++i) table[static_cast<std::size_t>(i)] = utf8proc_get_property(i)->comb_index != kNoIndex;
    return table;
  }();
  return c < 0x80 && kComposes[c];
}

std::size_t ReleaseComposed(ComposedForm& f, char32_t* out) {
  const std::size_t count = f.count;
  f.count = 0;
  if (count == 0) return 0;
  if (count == 1 && StaysAlone(f, f.held[0])) {
    out[0] = f.held[0];
    return 1;
  }
  utf8proc_int32_t all[kMaxComposedCharacters];
  utf8proc_ssize_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    int boundary = 0;
    const utf8proc_ssize_t room = static_cast<utf8proc_ssize_t>(kMaxComposedCharacters) - n;
    const utf8proc_ssize_t got =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(f.held[i]), all + n, room, kComposed, &boundary);
    // A character that utf8proc cannot take stays as it is.
    if (got < 1 || got > room) all[n++] = static_cast<utf8proc_int32_t>(f.held[i]);
    else n += got;
  }
  OrderMarks(all, n);
  const utf8proc_ssize_t composed = utf8proc_normalize_utf32(all, n, kComposed);
  const utf8proc_ssize_t length = composed < 0 ? n : composed;
  for (utf8proc_ssize_t i = 0; i < length; ++i) out[i] = static_cast<char32_t>(all[i]);
  return static_cast<std::size_t>(length);
}
