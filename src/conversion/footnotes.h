// The footnote step of the line reader: cuts the look-ahead line at footnote
// delimiters, opens and closes footnotes in the document and switches
// InFootnote.
#pragma once

struct ConversionContext;
struct DeliveredLine;
struct ReaderState;

// Runs on cc.reader.Raw() before it is delivered as line: tells the line
// whether it opens a footnote or follows one's end, and may set a carried
// piece.
void FootnoteStep(ConversionContext& cc, DeliveredLine& line);
// True when the piece the reader delivers next opens a footnote: the line
// it begins starts with the footnote's mark.
bool NextOpensFootnote(const ReaderState& r);
// At the end of the input: a footnote still open is closed, with a warning
// that names the line where it began.
void CloseOpenFootnote(ConversionContext& cc);
