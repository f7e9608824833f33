// Keeps the line and column of the text at hand, until the first "?".
#include "text/replaced_text.h"

void TrackCharacter(ReplacedText& r, char32_t c) {
  if (r.replaced > 0) return;
  if (c == '\r' || (c == '\n' && !r.afterCr)) ++r.line;
  if (c == '\r' || c == '\n') r.column = 0;
  else ++r.column;
  r.afterCr = c == '\r';
}

void TrackAscii(ReplacedText& r, const std::uint8_t* in, std::size_t n) {
  if (n == 0 || r.replaced > 0) return;
  std::int64_t lineEnds = 0;
  std::size_t lastEnd = n;
  for (std::size_t i = 0; i < n; ++i) {
    const bool cr = in[i] == '\r';
    const bool lf = in[i] == '\n';
    const bool lfAfterCr = lf && (i == 0 ? r.afterCr : in[i - 1] == '\r');
    lineEnds += cr || (lf && !lfAfterCr);
    if (cr || lf) lastEnd = i;
  }
  r.line += lineEnds;
  r.column = lastEnd == n ? r.column + static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n - 1 - lastEnd);
  r.afterCr = in[n - 1] == '\r';
}

void NoteReplaced(ReplacedText& r) {
  if (r.replaced == 0) {
    r.firstLine = r.line;
    r.firstColumn = r.column + 1;
  }
  ++r.replaced;
}
