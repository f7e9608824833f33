// Reads the structured file one line ahead: splits long lines, classifies the
// look-ahead line, and closes each delivered line with its return byte.
#include "conversion/line_reader.h"

#include <cstring>

#include "conversion/at_commands.h"
#include "conversion/document_bytes.h"
#include "conversion/ends_sentence.h"
#include "conversion/footnotes.h"
#include "conversion/heading_line.h"
#include "conversion/marks.h"

namespace {

bool InputAtEnd(ReaderContext& rc) { return !rc.state.midLine && TextInputAtEnd(rc.in); }

// A long line is cut after its last blank that follows a character of the
// part, so that no character is lost, the cut falls between words where it
// can, and no part is left of blanks alone. A heading's columns before its
// text (".HEAD", its level, the blanks) are never a place to cut: a cut
// there would take the text from its heading. A part with no blank to cut
// at is cut at its end and runs on into the next.
// A carried character's three bytes stay together: a cut inside them moves
// to before the carrier.
int WholeCharactersEnd(const DocumentCodePage* page, const std::uint8_t* buf, int n) {
  if (!page) return n;
  for (int back = 1; back < kCarriedLength && back <= n; ++back)
    if (buf[n - back] == page->carrier) return n - back;
  return n;
}

void SplitPart(ReaderState& r, const DocumentCodePage* page, std::uint8_t* buf, int& n, int keep) {
  int firstText = keep;
  while (firstText < n && buf[firstText] == kBlank) ++firstText;
  int cut = n;
  while (cut > firstText + 1 && buf[cut - 1] != kBlank) --cut;
  r.partRunsOn = cut <= firstText + 1;
  if (r.partRunsOn) cut = WholeCharactersEnd(page, buf, n);
  r.pendingLen = n - cut;
  std::memcpy(r.pending, buf + cut, static_cast<size_t>(r.pendingLen));
  r.midLine = true;
  n = cut;
}

// Reads the next part of a physical line of the input into line. Returns false
// when the input has no more characters. continuation is set for every part
// of a line after its first.
bool ReadInputPart(ReaderContext& rc, ShortString& line, bool& continuation) {
  ReaderState& r = rc.state;
  // The part is read straight into the line's own storage.
  std::uint8_t* buf = line.s + 1;
  int n = 0;
  continuation = r.midLine;
  if (r.midLine) {
    n = r.pendingLen;
    std::memcpy(buf, r.pending, static_cast<size_t>(n));
    r.pendingLen = 0;
  } else if (TextInputAtEnd(rc.in)) {
    line.SetLength(0);
    return false;
  }
  bool ended = false;
  n += ReadLinePart(rc.in, buf + n, kMaxLinePart - n, ended);
  r.partRunsOn = false;
  if (ended) r.midLine = false;
  else SplitPart(r, UnicodePage(rc.in), buf, n, !continuation && StartsHeading(buf, n) ? HeadingTextColumn(buf, n) - 1 : 0);
  line.SetLength(n);
  return true;
}

// Reads the look-ahead line and sets what it tells about the line delivered.
void ReadLookAhead(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  r.nextIsHeading = false;
  r.nextIsAtCommand = false;
  bool continuation = false;
  ReadInputPart(rc, r.Raw(), continuation);
  line.endOfParagraph = line.text->Empty() && !line.followsFootnote;
  // The parts of a long line after its first are always plain text.
  if (continuation) return;
  ++r.rawLineNumber;
  // A first part of blanks only, cut before a long word, is an indented
  // line; made empty, it would add a paragraph break the outline lacks.
  if (!r.midLine) BlankToEmpty(r.Raw());
  const ShortString& next = r.Raw();
  if (next.Empty() || next[1] == kBlank) {
    line.endOfParagraph = true;
  } else if (IsHeadingLine(next)) {
    line.endOfParagraph = true;
    r.nextIsHeading = true;
    // A last heading line with no text is never delivered.
    if (InputAtEnd(rc) && next.Len() < HeadingTextColumn(next)) r.inputEnded = true;
  } else if (CommandLetter(next) != 0) {
    line.endOfParagraph = true;
    r.nextIsAtCommand = true;
  }
}

const UnderlineBytes& ReaderUnderline(ReaderContext& rc) {
  ReaderState& r = rc.state;
  const DocumentCodePage* page = UnicodePage(rc.in);
  if (!r.underlineKnown || page != r.underlinePage) {
    r.underline = UnderlineBytesOf(rc.in, rc.settings);
    r.underlinePage = page;
    r.underlineKnown = true;
  }
  return r.underline;
}

void CloseLine(ReaderContext& rc, DeliveredLine& delivered) {
  if (delivered.runsOn) return;
  ShortString& line = *delivered.text;
  const bool endsInBlank = !line.Empty() && line.Last() == kBlank;
  if (delivered.endOfParagraph) {
    if (endsInBlank) line[line.Len()] = kHardReturnByte;
    else line.Append(kHardReturnByte);
  } else if (endsInBlank && !EndsSentence(ReaderUnderline(rc), line, rc.state.Raw())) {
    line[line.Len()] = kSoftReturnByte;
  } else {
    line.Append(kSoftReturnByte);
  }
}

}  // namespace

bool ReadFirstLine(ReaderContext& rc) {
  bool continuation = false;
  return ReadInputPart(rc, rc.state.Raw(), continuation);
}

bool TakeLine(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  if (r.inputEnded) return false;
  line.isAtCommand = r.nextIsAtCommand;
  line.isHeading = r.nextIsHeading;
  line.followsFootnote = false;
  line.opensFootnote = false;
  line.runsOn = false;
  FootnoteStep(rc, line);
  line.text = &r.Raw();
  r.rawInB = !r.rawInB;
  line.number = r.deliveredNumber = r.rawLineNumber;
  return true;
}

void FinishLine(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  CheckOpenedPiece(rc);
  if (r.hasCarriedPiece) {
    // The piece before a footnote delimiter: the rest of its line follows, so
    // it closes no paragraph and gets no return byte.
    r.Raw() = r.carriedPiece;
    r.hasCarriedPiece = false;
    r.nextIsHeading = false;
    r.nextIsAtCommand = false;
    line.endOfParagraph = false;
    return;
  }
  // The part delivered ends here: its cut decides how it is closed, before
  // the next part is read.
  line.runsOn = r.partRunsOn;
  if (InputAtEnd(rc)) {
    line.endOfParagraph = true;
    r.inputEnded = true;
  } else {
    ReadLookAhead(rc, line);
  }
  CloseLine(rc, line);
}
