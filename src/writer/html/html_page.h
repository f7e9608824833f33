// The fixed parts of the page: its head with the one style sheet, and the
// classes that give a paragraph its place, spacing and protection.
#pragma once

#include <string>
#include <string_view>

#include "writer/paragraph_place.h"

// Positions count tab stops of 0.5 in from the text's left edge
// (writer/paragraph_place.h).

// The style sheet has a class for each margin up to this many stops (10 in,
// wider than a letter page's text); a wider one takes the widest.
constexpr int kMostStops = 20;

// The class attribute's value for a place; empty for a plain paragraph.
std::string PlaceClasses(const ParagraphPlace& place);

// Everything before the page's first content: the document type, the
// character set, the language (a language tag), the title (UTF-8 text,
// escaped here) and the style sheet.
std::string PageHead(std::string_view title, std::string_view language);
constexpr const char* kPageEnd = "</body>\n</html>\n";
