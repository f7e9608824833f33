// The footnote step of the line reader: cuts the look-ahead line at footnote
// delimiters, tells the line whether a footnote opens with it or ends before
// it, and switches inFootnote.
#pragma once

#include <cstdint>
#include <string_view>

struct Console;
struct DeliveredLine;
struct ReaderContext;
struct ReaderState;

// Runs on the reader's Raw() before it is delivered as line: tells the line
// whether it opens a footnote or follows one's end, and may set a carried
// piece.
void FootnoteStep(ReaderContext& rc, DeliveredLine& line);
// Once the footnote that the piece delivered opens has opened in the
// document: a second mark before its backslash stops the run. The stop
// comes after the opening, so that it keeps what the document gave to the
// file as the footnote began.
void CheckOpenedPiece(ReaderContext& rc);
// True when the piece the reader delivers next opens a footnote: the line
// it begins starts with the footnote's mark.
bool NextOpensFootnote(const ReaderState& r);
// At the end of the input: a footnote still open ends, with a warning that
// names the line where it began. False when none was open.
bool EndOpenFootnote(ReaderContext& rc);
// A stop at a footnote names the line where the reader found it wrong.
[[noreturn]] void StopAtOrBefore(Console& console, std::string_view what, std::int64_t line);
