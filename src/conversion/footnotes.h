// The footnote step of the line reader: cuts the look-ahead line at footnote
// delimiters, writes the opening and closing codes and switches InFootnote.
#pragma once

struct RunContext;

// Runs on ctx.reader.RawLine before it is delivered; may set a carried piece.
void FootnoteStep(RunContext& ctx);
// Patches the open 5.0 footnote's size into its opening and appends its end.
void CloseWp5Footnote(RunContext& ctx);
