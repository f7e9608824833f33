// Character transformation: a delivered line of the structured file in, each
// of its marks decided and told to the document writer with its text, in one
// left-to-right pass over the line.
#include "conversion/transform.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "conversion/conversion_context.h"
#include "conversion/marks.h"
#include "text/cp437_unicode.h"

namespace {

// A plain hyphen, or an "@" left as it is, may be an underline character.
ByteClass AsUnderlineOrText(std::uint8_t c, const UnderlineBytes& u) {
  if (c == u.on) return ByteClass::UnderlineOn;
  if (c == u.off) return ByteClass::UnderlineOff;
  return ByteClass::Text;
}

// What a byte is once no hyphen rule has taken it: signs, bold, scripts,
// hard spaces and the hyphen marks come before the underline characters, so
// that those can never take their bytes; the underline characters come
// before the fixed underline marks and the no-break space.
ByteClass ClassOf(std::uint8_t c, const UnderlineBytes& u) {
  switch (c) {
    case kHardReturnByte: return ByteClass::HardReturn;
    case kSoftReturnByte: return ByteClass::SoftReturn;
    case kHyphen: return ByteClass::Dash;
    case kCommandChar: return ByteClass::At;
    case kSectionMark:
    case kSectionMarkHigh: return ByteClass::SectionSign;
    case kParagraphMark:
    case kParagraphMarkHigh: return ByteClass::ParagraphSign;
    case kBoldOnMark: return ByteClass::BoldOn;
    case kBoldOffMark: return ByteClass::BoldOff;
    case kRaiseMark: return ByteClass::Raise;
    case kLowerMark: return ByteClass::Lower;
    case kHardSpaceMark: return ByteClass::HardSpace;
    case kSoftHyphenMark: return ByteClass::SoftHyphen;
    case kKeepHyphenMark:
    case kPlainHyphenMark: return ByteClass::PlainHyphen;
    default: break;
  }
  if (const ByteClass underline = AsUnderlineOrText(c, u); underline != ByteClass::Text) return underline;
  if (c == kUnderlineOnMark) return ByteClass::UnderlineOn;
  if (c == kUnderlineOffMark) return ByteClass::UnderlineOff;
  if (c == kNoBreakSpace) return ByteClass::HardSpace;
  if (c == kFormFeed) return ByteClass::PageBreak;
  return c >= kFirstCp437Character ? ByteClass::Character : ByteClass::Text;
}

// Control bytes and high bytes are found as such by the search for marks.
bool IsPrintableAscii(int byte) { return byte >= kBlank && byte < 0x80; }

void PrepareClasses(TransformState& t, const DocumentCodePage* page, const UnderlineBytes& u) {
  t.page = page;
  t.underline = u;
  for (int c = 0; c < 256; ++c) t.classes[static_cast<std::size_t>(c)] = ClassOf(static_cast<std::uint8_t>(c), u);
  if (page) t.classes[page->carrier] = ByteClass::Carried;
  t.plainDash = AsUnderlineOrText(kHyphen, u);
  t.plainAt = AsUnderlineOrText(kCommandChar, u);
  t.underlineInText = IsPrintableAscii(u.on) || IsPrintableAscii(u.off);
  // The hyphen marks are plain hyphens, which a hyphen as underline
  // character takes like any other.
  if (t.plainDash != ByteClass::Text) {
    t.classes[kKeepHyphenMark] = t.plainDash;
    t.classes[kPlainHyphenMark] = t.plainDash;
  }
  t.classesReady = true;
}

// The line as one pass reads it: the bytes, the place reached, and the run of
// plain text not yet written, which leaves the line as it stands.
struct Pass {
  ConversionContext& cc;
  const std::uint8_t* b;
  int n;
  int textFrom = 0;

  bool Is(int i, std::uint8_t c) const { return i >= 0 && i < n && b[i] == c; }
};

[[gnu::always_inline]] inline void WriteText(Pass& p, int upTo) {
  if (upTo > p.textFrom)
    p.cc.writer.Text(std::string_view(reinterpret_cast<const char*>(p.b + p.textFrom),
                                      static_cast<std::size_t>(upTo - p.textFrom)));
  p.textFrom = upTo;
}

char32_t CharacterOf(const TransformState& t, std::uint8_t byte) {
  return t.page ? t.page->characters[byte] : Cp437ToUnicode(byte);
}

// A byte that stands for no character can only be the rest of a carried
// sequence that lost its start; it is shown as what it is, a lost character.
void WriteCharacter(Pass& p, char32_t c) {
  if (c != 0) p.cc.writer.Character(c);
  else p.cc.writer.Text("?");
}

// Underline codes alternate strictly, going on from the state of the current
// flow: an on code while on gets an off code before it, an off code while
// off an on code.
[[gnu::always_inline]] inline void WriteUnderline(ConversionContext& cc, bool on) {
  bool& open = cc.flows.Current().underlineOpen;
  if (open == on) {
    if (on) cc.writer.AttributeOff(Attribute::Underline);
    else cc.writer.AttributeOn(Attribute::Underline);
  }
  if (on) cc.writer.AttributeOn(Attribute::Underline);
  else cc.writer.AttributeOff(Attribute::Underline);
  open = on;
}

// Writes a byte whose meaning is decided. Text stays in the run of plain
// text; everything else ends it.
[[gnu::always_inline]] inline void WriteAs(Pass& p, int at, ByteClass meaning, int next) {
  if (meaning == ByteClass::Text) return;
  WriteText(p, at);
  DocumentWriter& w = p.cc.writer;
  switch (meaning) {
    case ByteClass::Character: WriteCharacter(p, CharacterOf(p.cc.transform, p.b[at])); break;
    case ByteClass::Dash: w.Hyphen(); break;
    case ByteClass::PlainHyphen: w.Text("-"); break;
    case ByteClass::SoftHyphen: w.SoftHyphen(); break;
    case ByteClass::HardSpace: w.HardSpace(); break;
    case ByteClass::SectionSign: w.SignCharacter(Sign::Section); break;
    case ByteClass::ParagraphSign: w.SignCharacter(Sign::Paragraph); break;
    case ByteClass::BoldOn: w.AttributeOn(Attribute::Bold); break;
    case ByteClass::BoldOff: w.AttributeOff(Attribute::Bold); break;
    case ByteClass::Raise: w.Script(ScriptMark::Raise); break;
    case ByteClass::Lower: w.Script(ScriptMark::Lower); break;
    case ByteClass::UnderlineOn: WriteUnderline(p.cc, true); break;
    case ByteClass::UnderlineOff: WriteUnderline(p.cc, false); break;
    case ByteClass::HardReturn: w.ParagraphBreak(); break;
    case ByteClass::SoftReturn: w.LineBreak(); break;
    case ByteClass::PageBreak: w.PageBreak(); break;
    case ByteClass::Text:
    case ByteClass::Carried:
    case ByteClass::At: break;
  }
  p.textFrom = next;
}

// A lone hyphen after two hyphen marks (0x01) is held plain, as are the
// hyphens of a run of two or more; where a hyphen run of odd length ends two
// places before it, the run's last hyphen is read as held only after this
// one, too late to hold it.
bool HeldByMarks(const Pass& p, int j) {
  if (!p.Is(j - 1, kKeepHyphenMark)) return false;
  if (p.Is(j - 2, kKeepHyphenMark)) return true;
  int run = 0;
  while (p.Is(j - 2 - run, kHyphen)) ++run;
  return run > 0 && run % 2 == 0;
}

// A hyphen beside a blank is a dash, and one at either end of the line may
// be half of a word split elsewhere: all stay plain, as do hyphens in runs.
// Returns where the run of hyphens ends.
int ReadDashes(Pass& p, int j) {
  int end = j;
  while (end < p.n && p.b[end] == kHyphen) ++end;
  const int length = end - j;
  const TransformState& t = p.cc.transform;
  if (length >= 2) {
    if (t.plainDash != ByteClass::Text)
      for (int i = j; i < end; ++i) WriteAs(p, i, t.plainDash, i + 1);
  } else {
    const bool plain = HeldByMarks(p, j) || j == 0 || j == p.n - 1 || p.Is(j - 1, kBlank) || p.Is(j + 1, kBlank);
    WriteAs(p, j, plain ? t.plainDash : ByteClass::Dash, j + 1);
  }
  return end;
}

// The carrier byte and the two digits after it are one character.
int ReadCarried(Pass& p, int j) {
  const DocumentCodePage& page = *p.cc.transform.page;
  WriteText(p, j);
  const bool whole = j + kCarriedLength <= p.n;
  WriteCharacter(p, whole ? CarriedCharacter(page, p.b[j + 1], p.b[j + 2]) : 0);
  p.textFrom = whole ? j + kCarriedLength : j + 1;
  return p.textFrom;
}

// "@" and a lone hyphen after it are one soft hyphen.
int ReadAt(Pass& p, int j) {
  if (p.Is(j + 1, kHyphen) && !p.Is(j + 2, kHyphen)) {
    WriteAs(p, j, ByteClass::SoftHyphen, j + 2);
    return j + 2;
  }
  WriteAs(p, j, p.cc.transform.plainAt, j + 1);
  return j + 1;
}

#if defined(__SSE2__)
// An underline character that the outline cannot hold matches no byte; a
// mark, found anyway, stands in for it.
std::uint8_t ByteOrMark(int byte) { return byte >= 0 ? static_cast<std::uint8_t>(byte) : kUnderlineOnMark; }

// Sixteen bytes at once: a bit for each that is a control byte, a high byte,
// a hyphen, an "@" or (when they are printable) an underline character; the
// others are plain text.
template <bool UnderlineInText>
int SpecialBits(const TransformState& t, const std::uint8_t* at) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  // Signed, high bytes are below 0x20 too.
  __m128i special = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(kHyphen))));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(kCommandChar))));
  if constexpr (UnderlineInText) {
    special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(ByteOrMark(t.underline.on)))));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(ByteOrMark(t.underline.off)))));
  }
  return _mm_movemask_epi8(special);
}
#endif

// A bit for every byte of the line that may not be plain text, found for the
// whole line at once: runs of text are most of an outline, and the pass then
// jumps from one such byte to the next.
struct LineBits {
  std::uint64_t words[4] = {0, 0, 0, 0};
  void Set(int i) { words[i >> 6] |= std::uint64_t{1} << (i & 63); }
};

// Sixteen bytes at a time, also past the line's end as long as the line's
// storage holds them; the bits found there are cleared.
template <bool UnderlineInText>
LineBits FindSpecials(const TransformState& t, const ShortString& line) {
  LineBits bits;
  const std::uint8_t* b = line.s + 1;
  const int n = line.Len();
  int j = 0;
#if defined(__SSE2__)
  constexpr int kStored = static_cast<int>(sizeof line.s) - 1;
  for (; j < n && j + 16 <= kStored; j += 16)
    bits.words[j >> 6] |= static_cast<std::uint64_t>(static_cast<unsigned>(SpecialBits<UnderlineInText>(t, b + j)))
                          << (j & 63);
  if (j >= n) {
    bits.words[n >> 6] &= (std::uint64_t{1} << (n & 63)) - 1;
    return bits;
  }
#endif
  for (; j < n; ++j)
    if (t.classes[b[j]] != ByteClass::Text) bits.Set(j);
  return bits;
}

// The first byte from j on that may not be plain text, or n. A control byte
// such as a tab is found too, and the pass leaves it in the text.
int NextSpecial(const LineBits& bits, int j, int n) {
  if (j >= n) return n;
  int w = j >> 6;
  std::uint64_t word = bits.words[w] & (~std::uint64_t{0} << (j & 63));
  while (word == 0) {
    if (++w == 4) return n;
    word = bits.words[w];
  }
  return w * 64 + __builtin_ctzll(word);
}

}  // namespace

void TransformLine(ConversionContext& cc, const ShortString& line) {
  TransformState& t = cc.transform;
  const DocumentCodePage* page = UnicodePage(cc.in);
  if (!t.classesReady || page != t.page) PrepareClasses(t, page, UnderlineBytesOf(cc.in, cc.settings));
  Pass p{cc, line.s + 1, line.Len()};
  const LineBits bits = t.underlineInText ? FindSpecials<true>(t, line) : FindSpecials<false>(t, line);
  for (int j = NextSpecial(bits, 0, p.n); j < p.n; j = NextSpecial(bits, j, p.n)) {
    const ByteClass c = t.classes[p.b[j]];
    switch (c) {
      case ByteClass::Dash: j = ReadDashes(p, j); break;
      case ByteClass::At: j = ReadAt(p, j); break;
      case ByteClass::Carried: j = ReadCarried(p, j); break;
      default:
        WriteAs(p, j, c, j + 1);
        ++j;
    }
  }
  WriteText(p, p.n);
}
