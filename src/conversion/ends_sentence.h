// The line-end decision: whether a line that ends in a blank closes a
// sentence, so that the blank stays before the soft return.
#pragma once

#include "conversion/document_bytes.h"
#include "text/short_string.h"

// line: the line about to be delivered, its last character a blank; next: the
// look-ahead line, a text line. The underline characters count as closers
// and lead-ins.
bool EndsSentence(const UnderlineBytes& underline, const ShortString& line, const ShortString& next);
