// The parts of a WordprocessingML package besides the text: the content
// types and relationships, the named styles a user restyles the document by
// ("Title", "Heading 1" to "Heading 9", "Body Text", "Footnote Text"), the
// numbering tied to the heading styles, the settings and the title's
// properties; and the properties of one paragraph or run of the text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "writer/paragraph_place.h"
#include "writer/xml_writer.h"

constexpr int kDocxHeadingLevels = 9;

// Positions count tab stops (0.5 in) from the page margin.
struct DocxShape : ParagraphPlace {
  int headingLevel = 0;  // 1 to 9 for a heading, 0 for a paragraph
  bool footnote = false;     // a paragraph of a footnote's text
  bool breakBefore = false;  // on a new page: a form feed came before it
};

struct RunLook {
  bool underline = false;
  bool bold = false;
  bool superscript = false;
  bool subscript = false;
  bool Plain() const { return !underline && !bold && !superscript && !subscript; }
  bool operator==(const RunLook&) const = default;
};

// The first heading's place of each level: the numbering puts a level's
// labels there, where a reader that lays headings out by their numbering
// alone shows them.
using HeadingPlaces = std::array<std::optional<ParagraphPlace>, kDocxHeadingLevels>;

void AppendParagraphProperties(XmlWriter& x, const DocxShape& shape);
void AppendRunProperties(XmlWriter& x, const RunLook& look);

// The XML declaration and the root element of the text's parts, with the
// namespaces they use.
void StartDocxPart(XmlWriter& x, const char* root);
// What follows the body's last paragraph: the page, a letter page with
// one-inch margins as a WordPerfect document starts.
void AppendSection(XmlWriter& x);

std::string ContentTypesXml();
std::string PackageRelationshipsXml();
std::string DocumentRelationshipsXml();
std::string StylesXml();
std::string NumberingXml(const HeadingPlaces& places);
std::string SettingsXml();
// The footnotes part up to its first note: the two separators every
// footnotes part begins with.
std::string FootnotesHead();
std::string CorePropertiesXml(std::string_view title);
