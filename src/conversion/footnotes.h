// The footnote step of the line reader: cuts the look-ahead line at footnote
// delimiters, writes the opening and closing codes and switches InFootnote.
#pragma once

#include <cstdint>

struct RunContext;

// Runs on ctx.reader.RawLine before it is delivered; may set a carried piece.
void FootnoteStep(RunContext& ctx);
// Patches the open 5.0 footnote's size into its opening and appends its end;
// a footnote too long for its size field stops the run, naming line.
void CloseWp5Footnote(RunContext& ctx, std::int32_t line);
