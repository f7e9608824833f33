// Footnotes written inline between "@**" and a backslash: each delimiter cuts
// its line, so that every footnote opens and closes between two pieces of
// text that the driver has written.
#include "conversion/footnotes.h"

#include <string>

#include "conversion/conversion_context.h"
#include "conversion/marks.h"
#include "host/run_end.h"

namespace {

[[noreturn]] void StopAt(ConversionContext& cc, const char* what, std::int32_t line) {
  ConsoleWriteLine(cc.console, std::string("\a") + what + " at or before");
  ConsoleWriteLine(cc.console, "line " + std::to_string(line) + " in structured file. Aborting.");
  Abort(cc.console);
}

[[noreturn]] void StopMissingDelimiter(ConversionContext& cc) {
  StopAt(cc, "Missing footnote delimiter", cc.reader.RawLineNumber);
}

// Names the line whose text made the open footnote too long for its format.
void CheckFootnoteFits(ConversionContext& cc, std::int32_t line) {
  if (!cc.writer.FootnoteFits()) StopAt(cc, "Footnote too long for WordPerfect 5.0", line);
}

// Cuts Raw() before pos; the rest becomes the piece delivered next.
void CarryFrom(ReaderState& r, int pos) {
  r.CarriedPiece.Assign(r.Raw().From(pos));
  r.HasCarriedPiece = true;
  r.Raw().SetLength(pos - 1);
}

void OpenFootnote(ConversionContext& cc, DeliveredLine& line) {
  ReaderState& r = cc.reader;
  cc.writer.FootnoteOpen();
  r.FootnoteOpenLine = r.RawLineNumber;
  line.opensFootnote = true;
  r.Raw().Delete(1, 4);  // the mark and the character after it
  int q = CharPos(FootnoteCloseChar, r.Raw());
  if (q > 0) CarryFrom(r, q);
  else if (SubstringPos(FootnoteOpenMark, r.Raw()) > 0) StopMissingDelimiter(cc);
  r.InFootnote = 1;
  cc.flows.InFootnote = true;
}

// The footnote ends before the rest of its line is delivered, so that main
// text's own codes follow the footnote rather than land inside it.
void CloseFootnote(ConversionContext& cc, DeliveredLine& line) {
  ReaderState& r = cc.reader;
  r.InFootnote = 0;
  cc.flows.InFootnote = false;
  r.Raw().Delete(1, 1);
  line.followsFootnote = true;
  cc.writer.FootnoteClose();
  int p = SubstringPos(FootnoteOpenMark, r.Raw());
  if (p > 0) CarryFrom(r, p);
}

void StepInMainText(ConversionContext& cc, DeliveredLine& line) {
  int p = SubstringPos(FootnoteOpenMark, cc.reader.Raw());
  if (p > 1) CarryFrom(cc.reader, p);
  else if (p == 1) OpenFootnote(cc, line);
}

void StepInFootnote(ConversionContext& cc, DeliveredLine& line) {
  ReaderState& r = cc.reader;
  // Checked line by line, so that a footnote that would never fit its size
  // field does not gather the rest of the file in memory first.
  CheckFootnoteFits(cc, r.DeliveredNumber);
  int q = CharPos(FootnoteCloseChar, r.Raw());
  if (q > 1) CarryFrom(r, q);
  else if (q == 1) CloseFootnote(cc, line);
  else if (SubstringPos(FootnoteOpenMark, r.Raw()) > 0) StopMissingDelimiter(cc);
}

}  // namespace

void FootnoteStep(ConversionContext& cc, DeliveredLine& line) {
  if (cc.reader.InFootnote == 0) StepInMainText(cc, line);
  else StepInFootnote(cc, line);
}

bool NextOpensFootnote(const ReaderState& r) {
  return !r.InputEnded && r.InFootnote == 0 && SubstringPos(FootnoteOpenMark, r.Raw()) == 1;
}

void CloseOpenFootnote(ConversionContext& cc) {
  if (cc.reader.InFootnote == 0) return;
  // A forgotten backslash makes the rest of the outline one footnote.
  ConsoleWriteLine(cc.console, "Footnote begun at line " + std::to_string(cc.reader.FootnoteOpenLine) +
                                   " in structured file never closed. Check file.");
  CheckFootnoteFits(cc, cc.reader.DeliveredNumber);
  cc.writer.FootnoteClose();
  cc.reader.InFootnote = 0;
  cc.flows.InFootnote = false;
}
