// Embedded "@" command lines: left and left-and-right indenting, its end, and
// line spacing switched in the middle of the outline.
#pragma once

struct ConversionContext;

// Applies the delivered command line to the current flow; nothing of it
// reaches the document but the spacing code of "@S".
void ApplyAtCommand(ConversionContext& cc);
