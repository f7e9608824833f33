// Reads an HTML page with code that shares nothing with ZIRNO's writer: a
// strict check of the markup ZIRNO writes and the words a reader sees in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/shown_words.h"

// Empty when the page is whole: the document type first, then one html
// element with a head and a body, every element closed in the order opened
// (void elements never), attributes quoted, only known character references,
// UTF-8 without control characters, nothing after </html>.
std::string PageProblem(std::string_view page);

// The words of the header and the main part, and the words of the notes
// listed at the end, as WordsOfWpdText splits a document. Heading labels are
// marked as labels; footnote marks and the links back to them are left out.
// Blocks and line breaks part words, elements inside a line do not. A soft
// hyphen joins its word to the next one of its line, as WordsOfContent and
// WordsOfWpdRaw join them.
ShownWords PageWords(std::string_view page);

// The text of the first element with this tag ("title", "h1"), character
// references decoded; empty when there is none.
std::string ElementText(std::string_view page, std::string_view tag);
