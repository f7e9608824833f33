// Embedded "@" command lines: left and left-and-right indenting, its end, and
// line spacing switched in the middle of the outline.
#pragma once

#include <cstdint>

#include "text/short_string.h"

struct ConversionContext;

// The letter after the "@" that makes a line a command ("@L2", "@e"),
// upper-cased; 0 for a line that is no command.
std::uint8_t CommandLetter(const ShortString& line);

// Applies the delivered command line to the current flow; nothing of it
// reaches the document but the spacing code of "@S".
void ApplyAtCommand(ConversionContext& cc);
