// Footnotes written inline between "@**" and a backslash: each delimiter cuts
// its line, so that every footnote opens and closes between two pieces of
// text that the driver has written.
#include "conversion/footnotes.h"

#include <string>

#include "conversion/line_reader.h"
#include "conversion/marks.h"
#include "host/run_end.h"

namespace {

[[noreturn]] void StopMissingDelimiter(ReaderContext& rc) {
  StopAtOrBefore(rc.console, "Missing footnote delimiter", rc.state.rawLineNumber);
}

// Where the footnote mark first stands in the line, 0 where it does not:
// most lines hold no "@" at all, which one search for the byte tells.
int FootnoteMarkPos(const ShortString& line) {
  return CharPos(kFootnoteOpenMark[0], line) == 0 ? 0 : SubstringPos(kFootnoteOpenMark, line);
}

// Cuts Raw() before pos; the rest becomes the piece delivered next.
void CarryFrom(ReaderState& r, int pos) {
  r.carriedPiece.Assign(r.Raw().From(pos));
  r.hasCarriedPiece = true;
  r.Raw().SetLength(pos - 1);
}

void OpenFootnote(ReaderState& r, DeliveredLine& line) {
  r.footnoteOpenLine = r.rawLineNumber;
  line.opensFootnote = true;
  r.Raw().Delete(1, 4);  // the mark and the character after it
  int q = CharPos(kFootnoteCloseChar, r.Raw());
  if (q > 0) CarryFrom(r, q);
  r.secondMarkOpened = q == 0 && FootnoteMarkPos(r.Raw()) > 0;
  r.inFootnote = 1;
}

// The footnote ends before the rest of its line is delivered, so that main
// text's own codes follow the footnote rather than land inside it.
void CloseFootnote(ReaderState& r, DeliveredLine& line) {
  r.inFootnote = 0;
  r.Raw().Delete(1, 1);
  line.followsFootnote = true;
  int p = FootnoteMarkPos(r.Raw());
  if (p > 0) CarryFrom(r, p);
}

void StepInMainText(ReaderContext& rc, DeliveredLine& line) {
  int p = FootnoteMarkPos(rc.state.Raw());
  if (p > 1) CarryFrom(rc.state, p);
  else if (p == 1) OpenFootnote(rc.state, line);
}

void StepInFootnote(ReaderContext& rc, DeliveredLine& line) {
  ReaderState& r = rc.state;
  int q = CharPos(kFootnoteCloseChar, r.Raw());
  if (q > 1) CarryFrom(r, q);
  else if (q == 1) CloseFootnote(r, line);
  else if (FootnoteMarkPos(r.Raw()) > 0) StopMissingDelimiter(rc);
}

}  // namespace

void StopAtOrBefore(Console& console, std::string_view what, std::int64_t line) {
  ConsoleWriteLine(console, "\a" + std::string(what) + " at or before");
  ConsoleWriteLine(console, "line " + std::to_string(line) + " in structured file. Aborting.");
  Abort(console);
}

void CheckOpenedPiece(ReaderContext& rc) {
  if (rc.state.secondMarkOpened) StopMissingDelimiter(rc);
}

void FootnoteStep(ReaderContext& rc, DeliveredLine& line) {
  if (rc.state.inFootnote == 0) StepInMainText(rc, line);
  else StepInFootnote(rc, line);
}

bool NextOpensFootnote(const ReaderState& r) {
  return !r.inputEnded && r.inFootnote == 0 && FootnoteMarkPos(r.Raw()) == 1;
}

bool EndOpenFootnote(ReaderContext& rc) {
  if (rc.state.inFootnote == 0) return false;
  // A forgotten backslash makes the rest of the outline one footnote.
  ConsoleWriteLine(rc.console, "Footnote begun at line " + std::to_string(rc.state.footnoteOpenLine) +
                                   " in structured file never closed. Check file.");
  rc.state.inFootnote = 0;
  return true;
}
