// Reads the structured file one line ahead: splits long lines, classifies the
// look-ahead line, and closes each delivered line with its return byte.
#include "conversion/line_reader.h"

#include <cstring>

#include "conversion/ends_sentence.h"
#include "conversion/footnotes.h"
#include "run/run_context.h"
#include "writer/wp_codes.h"

namespace {

bool InputAtEnd(RunContext& ctx) { return !ctx.reader.MidLine && TextInputAtEnd(ctx.InFile); }

// A long line is cut after its last blank that follows a character of the
// part, so that no character is lost, the cut falls between words where it
// can, and no part is left of blanks alone. A heading's first ten columns
// (".HEAD", its level, the blanks before its text) are never a place to cut:
// a cut there would take the text from its heading.
void SplitPart(ReaderState& r, std::uint8_t* buf, int& n, int keep) {
  int firstText = keep;
  while (firstText < n && buf[firstText] == ' ') ++firstText;
  int cut = n;
  while (cut > firstText + 1 && buf[cut - 1] != ' ') --cut;
  if (cut <= firstText + 1) cut = n;
  r.PendingLen = n - cut;
  std::memcpy(r.Pending, buf + cut, static_cast<size_t>(r.PendingLen));
  r.PendingLineEnded = false;
  r.MidLine = true;
  n = cut;
}

// Columns of a heading line that belong to its number, not to its text.
constexpr int kHeadingColumns = 10;

bool StartsHeading(const std::uint8_t* buf, int n) {
  return n >= 5 && std::memcmp(buf, ".HEAD", 5) == 0;
}

bool IsCommandLine(const ShortString& s) {
  if (s.Len() < 2 || s[1] != '@') return false;
  const std::uint8_t c = UpperChar(s[2]);
  return c == 'E' || c == 'L' || c == 'R' || c == 'S';
}

// Reads the look-ahead line and sets what it tells about the line delivered.
void ReadLookAhead(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  DriverState& d = ctx.driver;
  r.NextIsHeading = false;
  r.NextIsAtCommand = false;
  bool continuation = false;
  ReadInputPart(ctx, r.RawLine, continuation);
  r.RawLineFollowsFootnote = false;
  d.EndOfParagraph = d.Line.Empty() && !d.LineFollowsFootnote;
  // The parts of a long line after its first are always plain text.
  if (continuation) return;
  ++r.RawLineNumber;
  // A first part of blanks only, cut before a long word, is an indented
  // line; made empty, it would add a paragraph break the outline lacks.
  if (!r.MidLine) BlankToEmpty(r.RawLine);
  const ShortString& next = r.RawLine;
  if (next.Empty() || next[1] == ' ') {
    d.EndOfParagraph = true;
  } else if (IsHeadingLine(next)) {
    d.EndOfParagraph = true;
    r.NextIsHeading = true;
    // A last heading line with no text is never delivered.
    if (InputAtEnd(ctx) && next.Len() <= 10) r.InputEnded = true;
  } else if (IsCommandLine(next)) {
    d.EndOfParagraph = true;
    r.NextIsAtCommand = true;
  }
}

void CloseLine(RunContext& ctx) {
  DriverState& d = ctx.driver;
  ShortString& line = d.Line;
  const bool endsInBlank = !line.Empty() && line.Last() == ' ';
  if (d.EndOfParagraph) {
    if (endsInBlank) line[line.Len()] = HardReturn;
    else line.Append(HardReturn);
  } else if (endsInBlank && !EndsSentence(ctx, line, ctx.reader.RawLine)) {
    line[line.Len()] = SoftReturn;
  } else {
    line.Append(SoftReturn);
  }
}

}  // namespace

bool IsHeadingLine(const ShortString& s) {
  return s.Len() >= 5 && SamePrefix(s.s + 1, reinterpret_cast<const std::uint8_t*>(".HEAD"), 5);
}

bool ReadInputPart(RunContext& ctx, ShortString& line, bool& continuation) {
  ReaderState& r = ctx.reader;
  std::uint8_t buf[kMaxLinePart];
  int n = 0;
  bool ended = true;
  continuation = r.MidLine;
  if (r.MidLine) {
    n = r.PendingLen;
    std::memcpy(buf, r.Pending, static_cast<size_t>(n));
    r.PendingLen = 0;
    ended = r.PendingLineEnded;
  } else if (TextInputAtEnd(ctx.InFile)) {
    line.SetLength(0);
    return false;
  } else {
    ended = false;
  }
  if (!ended) n += ReadLinePart(ctx.InFile, buf + n, kMaxLinePart - n, ended);
  if (ended) r.MidLine = false;
  else SplitPart(r, buf, n, !continuation && StartsHeading(buf, n) ? kHeadingColumns : 0);
  line.Assign(std::string_view(reinterpret_cast<const char*>(buf), static_cast<size_t>(n)));
  return true;
}

bool ReadStructuredLine(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  DriverState& d = ctx.driver;
  if (r.InputEnded) return false;
  d.IsAtCommand = r.NextIsAtCommand;
  d.IsHeading = r.NextIsHeading;
  FootnoteStep(ctx);
  d.Line = r.RawLine;
  d.LineNumber = r.RawLineNumber;
  d.LineFollowsFootnote = r.RawLineFollowsFootnote;
  if (r.HasCarriedPiece) {
    // The piece before a footnote delimiter: the rest of its line follows, so
    // it closes no paragraph and gets no return byte.
    r.RawLine = r.CarriedPiece;
    r.RawLineFollowsFootnote = false;
    r.HasCarriedPiece = false;
    r.NextIsHeading = false;
    r.NextIsAtCommand = false;
    d.EndOfParagraph = false;
    return true;
  }
  if (InputAtEnd(ctx)) {
    d.EndOfParagraph = true;
    r.InputEnded = true;
  } else {
    ReadLookAhead(ctx);
  }
  CloseLine(ctx);
  // A 5.0 footnote's packet must stay in the buffer until its size is known.
  if (d.EndOfParagraph && (r.InFootnote == 0 || !d.WritingWp5)) FlushOutput(ctx);
  return true;
}
