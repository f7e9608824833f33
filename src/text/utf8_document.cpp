// Reads UTF-8 into the document's own bytes, composing as it goes.
#include "text/utf8_document.h"

#include <cstring>

#include "text/sign_characters.h"

namespace {

struct Out {
  std::uint8_t* at;
  std::size_t n = 0;
  void Put(std::uint8_t b) { at[n++] = b; }
};

void Replace(Utf8ToDocument& d, Out& out) {
  NoteReplaced(d.text);
  out.Put(kReplacementByte);
}

// The byte of a character that keeps a meaning of the outline; 0 for the rest.
std::uint8_t MarkByteOf(const DocumentCodePage& page, char32_t c) {
  switch (c) {
    case kSectionCharacter: return kSectionByte;
    case kPilcrowCharacter: return kPilcrowByte;
    case kSoftHyphenCharacter: return kSoftHyphenByte;
    default: break;
  }
  // The signs come before the underline characters, as their bytes do in a
  // code page 437 outline, and the underline characters before the
  // no-break space.
  if (c == page.underlineOnCharacter && page.underlineOnByte >= 0x80) return static_cast<std::uint8_t>(page.underlineOnByte);
  if (c == page.underlineOffCharacter && page.underlineOffByte >= 0x80) return static_cast<std::uint8_t>(page.underlineOffByte);
  if (c == kNoBreakSpaceCharacter) return kHardSpaceByte;
  return 0;
}

void Write(Utf8ToDocument& d, DocumentCodePage& page, char32_t c, Out& out) {
  if (c < 0x80) {
    TrackCharacter(d.text, c);
    out.Put(static_cast<std::uint8_t>(c));
    return;
  }
  if (const std::uint8_t mark = MarkByteOf(page, c)) {
    TrackCharacter(d.text, c);
    out.Put(mark);
    return;
  }
  const std::uint32_t code = CodeOf(page, c);
  if (code == kReplaced) return Replace(d, out);
  TrackCharacter(d.text, c);
  if (code < kCarried) return out.Put(static_cast<std::uint8_t>(code));
  const std::size_t number = code - kCarried;
  const std::size_t base = page.digits.size();
  out.Put(page.carrier);
  out.Put(page.digits[number / base]);
  out.Put(page.digits[number % base]);
}

void Release(Utf8ToDocument& d, DocumentCodePage& page, Out& out) {
  char32_t composed[kMaxComposedCharacters];
  const std::size_t n = ReleaseComposed(d.composing, composed);
  for (std::size_t i = 0; i < n; ++i) Write(d, page, composed[i], out);
}

void Take(Utf8ToDocument& d, DocumentCodePage& page, char32_t c, Out& out) {
  const bool first = d.atStart;
  d.atStart = false;
  if (first && c == kByteOrderMark) return;
  ComposedForm& f = d.composing;
  if (StartsComposition(f, c) || f.count == f.held.size()) Release(d, page, out);
  f.held[f.count++] = c;
}

// A run of ASCII: each character but the last is final once the next one is
// known, and the last is held if a combining mark could still follow it.
void TakeAscii(Utf8ToDocument& d, DocumentCodePage& page, const std::uint8_t* in, std::size_t n, Out& out) {
  d.atStart = false;
  if (d.composing.count > 0) Release(d, page, out);
  const std::size_t final = AsciiComposes(in[n - 1]) ? n - 1 : n;
  std::memcpy(out.at + out.n, in, final);
  out.n += final;
  TrackAscii(d.text, in, final);
  if (final < n) d.composing.held[d.composing.count++] = in[n - 1];
}

}  // namespace

std::size_t Utf8ToDocumentBlock(Utf8ToDocument& d, DocumentCodePage& page, const std::uint8_t* in, std::size_t n,
                                std::uint8_t* out) {
  Out o{out};
  for (std::size_t i = 0; i < n;) {
    if (d.sequence.needed == 0) {
      const std::size_t end = AsciiEnd(in, i, n);
      if (end > i) {
        TakeAscii(d, page, in + i, end - i, o);
        i = end;
        continue;
      }
    }
    switch (FeedUtf8(d.sequence, in[i])) {
      case Utf8Step::Pending: ++i; break;
      case Utf8Step::Done:
        ++i;
        Take(d, page, d.sequence.code, o);
        break;
      case Utf8Step::Invalid:
        ++i;
        d.atStart = false;
        Release(d, page, o);
        Replace(d, o);
        break;
      case Utf8Step::InvalidAgain:
        Release(d, page, o);
        Replace(d, o);
        break;
    }
  }
  return o.n;
}

std::size_t FinishUtf8ToDocument(Utf8ToDocument& d, DocumentCodePage& page, std::uint8_t* out) {
  Out o{out};
  Release(d, page, o);
  if (d.sequence.needed != 0) {
    d.sequence.needed = 0;
    Replace(d, o);
  }
  return o.n;
}
