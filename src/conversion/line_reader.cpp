// Reads the structured file one line ahead: splits long lines, classifies the
// look-ahead line, and closes each delivered line with its return byte.
#include "conversion/line_reader.h"

#include <cstring>

#include "conversion/ends_sentence.h"
#include "conversion/footnotes.h"
#include "conversion/heading_line.h"
#include "conversion/marks.h"

namespace {

bool InputAtEnd(ReaderContext& rc) { return !rc.state.MidLine && TextInputAtEnd(rc.in); }

// A long line is cut after its last blank that follows a character of the
// part, so that no character is lost, the cut falls between words where it
// can, and no part is left of blanks alone. A heading's columns before its
// text (".HEAD", its level, the blanks) are never a place to cut: a cut
// there would take the text from its heading. A part with no blank to cut
// at is cut at its end and runs on into the next.
void SplitPart(ReaderState& r, std::uint8_t* buf, int& n, int keep) {
  int firstText = keep;
  while (firstText < n && buf[firstText] == Blank) ++firstText;
  int cut = n;
  while (cut > firstText + 1 && buf[cut - 1] != Blank) --cut;
  r.PartRunsOn = cut <= firstText + 1;
  if (r.PartRunsOn) cut = n;
  r.PendingLen = n - cut;
  std::memcpy(r.Pending, buf + cut, static_cast<size_t>(r.PendingLen));
  r.MidLine = true;
  n = cut;
}

bool IsCommandLine(const ShortString& s) {
  if (s.Len() < 2 || s[1] != CommandChar) return false;
  const std::uint8_t c = UpperChar(s[2]);
  return c == 'E' || c == 'L' || c == 'R' || c == 'S';
}

// Reads the next part of a physical line of the input into line. Returns false
// when the input has no more characters. continuation is set for every part
// of a line after its first.
bool ReadInputPart(ReaderContext& rc, ShortString& line, bool& continuation) {
  ReaderState& r = rc.state;
  // The part is read straight into the line's own storage.
  std::uint8_t* buf = line.s + 1;
  int n = 0;
  continuation = r.MidLine;
  if (r.MidLine) {
    n = r.PendingLen;
    std::memcpy(buf, r.Pending, static_cast<size_t>(n));
    r.PendingLen = 0;
  } else if (TextInputAtEnd(rc.in)) {
    line.SetLength(0);
    return false;
  }
  bool ended = false;
  n += ReadLinePart(rc.in, buf + n, kMaxLinePart - n, ended);
  r.PartRunsOn = false;
  if (ended) r.MidLine = false;
  else SplitPart(r, buf, n, !continuation && StartsHeading(buf, n) ? HeadingTextColumn(buf, n) - 1 : 0);
  line.SetLength(n);
  return true;
}

// Reads the look-ahead line and sets what it tells about the line delivered.
void ReadLookAhead(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  r.NextIsHeading = false;
  r.NextIsAtCommand = false;
  bool continuation = false;
  ReadInputPart(rc, r.Raw(), continuation);
  line.endOfParagraph = line.text->Empty() && !line.followsFootnote;
  // The parts of a long line after its first are always plain text.
  if (continuation) return;
  ++r.RawLineNumber;
  // A first part of blanks only, cut before a long word, is an indented
  // line; made empty, it would add a paragraph break the outline lacks.
  if (!r.MidLine) BlankToEmpty(r.Raw());
  const ShortString& next = r.Raw();
  if (next.Empty() || next[1] == Blank) {
    line.endOfParagraph = true;
  } else if (IsHeadingLine(next)) {
    line.endOfParagraph = true;
    r.NextIsHeading = true;
    // A last heading line with no text is never delivered.
    if (InputAtEnd(rc) && next.Len() < HeadingTextColumn(next)) r.InputEnded = true;
  } else if (IsCommandLine(next)) {
    line.endOfParagraph = true;
    r.NextIsAtCommand = true;
  }
}

void CloseLine(ReaderContext& rc, DeliveredLine& delivered) {
  if (delivered.runsOn) return;
  ShortString& line = *delivered.text;
  const bool endsInBlank = !line.Empty() && line.Last() == Blank;
  if (delivered.endOfParagraph) {
    if (endsInBlank) line[line.Len()] = HardReturnByte;
    else line.Append(HardReturnByte);
  } else if (endsInBlank && !EndsSentence(rc.settings, line, rc.state.Raw())) {
    line[line.Len()] = SoftReturnByte;
  } else {
    line.Append(SoftReturnByte);
  }
}

}  // namespace

bool ReadFirstLine(ReaderContext& rc) {
  bool continuation = false;
  return ReadInputPart(rc, rc.state.Raw(), continuation);
}

bool TakeLine(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  if (r.InputEnded) return false;
  line.isAtCommand = r.NextIsAtCommand;
  line.isHeading = r.NextIsHeading;
  line.followsFootnote = false;
  line.opensFootnote = false;
  line.runsOn = false;
  FootnoteStep(rc, line);
  line.text = &r.Raw();
  r.RawInB = !r.RawInB;
  line.number = r.DeliveredNumber = r.RawLineNumber;
  return true;
}

void FinishLine(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  CheckOpenedPiece(rc);
  if (r.HasCarriedPiece) {
    // The piece before a footnote delimiter: the rest of its line follows, so
    // it closes no paragraph and gets no return byte.
    r.Raw() = r.CarriedPiece;
    r.HasCarriedPiece = false;
    r.NextIsHeading = false;
    r.NextIsAtCommand = false;
    line.endOfParagraph = false;
    return;
  }
  // The part delivered ends here: its cut decides how it is closed, before
  // the next part is read.
  line.runsOn = r.PartRunsOn;
  if (InputAtEnd(rc)) {
    line.endOfParagraph = true;
    r.InputEnded = true;
  } else {
    ReadLookAhead(rc, line);
  }
  CloseLine(rc, line);
}
