// The line-end decision: whether a line that ends in a blank closes a
// sentence, so that the blank stays before the soft return.
#pragma once

#include "text/short_string.h"

struct RunContext;

// line: the line about to be delivered, its last character a blank; next: the
// look-ahead line, a text line.
bool EndsSentence(const RunContext& ctx, const ShortString& line, const ShortString& next);
