// Keeps the line and column of the text at hand, until the first "?".
#include "text/replaced_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void TrackCharacter(ReplacedText& r, char32_t c) {
  if (r.replaced > 0) return;
  if (c == '\r' || (c == '\n' && !r.afterCr)) ++r.line;
  if (c == '\r' || c == '\n') r.column = 0;
  else ++r.column;
  r.afterCr = c == '\r';
}

namespace {

// Line ends among n bytes: CR, and LF but after a CR; and where the last
// of either stands (n for none).
struct LineEnds {
  std::int64_t count = 0;
  std::size_t last = 0;
};

#if defined(__SSE2__)
// The bits of a sixteen-bit mask, without the processor's own count, which
// a build for every x86-64 cannot assume.
int BitsOf(unsigned x) {
  x = x - ((x >> 1) & 0x5555);
  x = (x & 0x3333) + ((x >> 2) & 0x3333);
  x = (x + (x >> 4)) & 0x0F0F;
  return static_cast<int>((x + (x >> 8)) & 0x1F);
}

// Sixteen bytes at once: a mask of CRs and one of LFs, and an LF after a CR
// (the bit before it, or the block before's last) is no line end of its own.
LineEnds CountLineEnds(const std::uint8_t* in, std::size_t n, bool afterCr) {
  LineEnds e{0, n};
  std::size_t i = 0;
  unsigned carry = afterCr ? 1 : 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const auto cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    const auto lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
    if ((cr | lf) == 0) {
      carry = 0;
      continue;
    }
    const unsigned pairs = lf & ((cr << 1) | carry);
    e.count += BitsOf(cr) + BitsOf(lf) - BitsOf(pairs);
    e.last = i + 31 - static_cast<std::size_t>(__builtin_clz(cr | lf));
    carry = (cr >> 15) & 1;
  }
  for (; i < n; ++i) {
    const bool lf = in[i] == '\n';
    e.count += in[i] == '\r' || (lf && !carry);
    if (in[i] == '\r' || lf) e.last = i;
    carry = in[i] == '\r';
  }
  return e;
}
#else
LineEnds CountLineEnds(const std::uint8_t* in, std::size_t n, bool afterCr) {
  LineEnds e{0, n};
  for (std::size_t i = 0; i < n; ++i) {
    const bool cr = in[i] == '\r';
    const bool lf = in[i] == '\n';
    const bool lfAfterCr = lf && (i == 0 ? afterCr : in[i - 1] == '\r');
    e.count += cr || (lf && !lfAfterCr);
    if (cr || lf) e.last = i;
  }
  return e;
}
#endif

}  // namespace

void TrackAscii(ReplacedText& r, const std::uint8_t* in, std::size_t n) {
  if (n == 0 || r.replaced > 0) return;
  const LineEnds e = CountLineEnds(in, n, r.afterCr);
  r.line += e.count;
  r.column = e.last == n ? r.column + static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n - 1 - e.last);
  r.afterCr = in[n - 1] == '\r';
}

void NoteReplaced(ReplacedText& r) {
  if (r.replaced == 0) {
    r.firstLine = r.line;
    r.firstColumn = r.column + 1;
  }
  ++r.replaced;
}
