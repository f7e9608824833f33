// Decides a sentence end from the marks before the final blank and the first
// word of the next line.
#include "conversion/ends_sentence.h"

#include <algorithm>

#include "conversion/marks.h"

namespace {

bool IsCloser(const UnderlineBytes& u, std::uint8_t c) {
  return c == '\'' || c == '"' || c == ')' || c == ']' || c == u.off || c == kUnderlineOffMark;
}

bool IsLeadIn(const UnderlineBytes& u, std::uint8_t c) {
  return c == kTabChar || c == kBlank || c == u.on || c == kUnderlineOnMark;
}

// Digits, and the structured file's high bytes for the section and paragraph signs.
bool IsNumberStart(std::uint8_t c) {
  return (c >= '0' && c <= '9') || c == kSectionMarkHigh || c == kParagraphMarkHigh;
}

// An abbreviation with inner full stops before a number ("U.S.C. 101") does
// not end a sentence; the look-back counts from the end of the whole line.
bool FullStopBefore(const ShortString& line) {
  const int len = line.Len();
  const int n = std::min(6, len - 2);
  for (int i = 0; i < n; ++i)
    if (line[len - 2 - i] == kFullStop) return true;
  return false;
}

}  // namespace

bool EndsSentence(const UnderlineBytes& underline, const ShortString& line, const ShortString& next) {
  int pos = line.Len() - 1;
  while (pos >= 1 && IsCloser(underline, line[pos])) --pos;
  if (pos < 1) return false;
  const std::uint8_t mark = line[pos];
  if (mark != kFullStop && mark != '!' && mark != '?') return false;

  int c = 1;
  while (c <= next.Len() && IsLeadIn(underline, next[c])) ++c;
  if (c > next.Len()) return true;
  if (next[c] >= 'a' && next[c] <= 'z') return false;
  if (IsNumberStart(next[c]) && FullStopBefore(line)) return false;
  // A next line of one word, or of several: either way the sentence ended.
  return true;
}
