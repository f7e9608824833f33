// The styles of an OpenDocument text: the named styles a user restyles the
// document by ("Heading 1" to "Heading 10", "Title", "Text Body",
// "Footnote"), and an automatic style based on one of them for each
// paragraph shape and character look that the text uses. The automatic
// styles head content.xml; styles.xml holds the named ones, the outline
// numbering, page and footnote set-up.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "writer/xml_writer.h"
#include "writer/outline_numbers.h"
#include "writer/paragraph_place.h"

// What the package's "mimetype" part and its manifest call it.
constexpr const char* kOdtMediaType = "application/vnd.oasis.opendocument.text";

// Positions count default tab stops (0.5 in) from the page margin.
struct ParagraphShape : ParagraphPlace {
  int outlineLevel = 0;  // 1 to 10 for a heading, 0 for a paragraph
  bool footnote = false;     // a paragraph of a footnote's text
  bool breakBefore = false;  // on a new page: a form feed came before it
  // Headings first, by level: the order the automatic styles are written in.
  std::strong_ordering operator<=>(const ParagraphShape& o) const {
    if (const auto c = outlineLevel <=> o.outlineLevel; c != 0) return c;
    if (const auto c = static_cast<const ParagraphPlace&>(*this) <=> o; c != 0) return c;
    return std::tie(footnote, breakBefore) <=> std::tie(o.footnote, o.breakBefore);
  }
  bool operator==(const ParagraphShape&) const = default;
};

struct CharacterLook {
  bool underline = false;
  bool bold = false;
  bool superscript = false;
  bool subscript = false;
  bool Plain() const { return !underline && !bold && !superscript && !subscript; }
  auto operator<=>(const CharacterLook&) const = default;
};

constexpr int kOutlineLevels = 10;
static_assert(kOutlineLevels <= kLabelledLevels, "every outline level has a label of its own");

// An automatic style: its name, and the attributes of the start tag of a
// paragraph or span in it, written once for all of them.
struct AutomaticStyle {
  std::string name;
  std::string tagAttributes;
};

struct OdtStyles {
  std::string language = "en";  // the document's language tag
  std::map<ParagraphShape, AutomaticStyle> paragraphs;
  std::map<CharacterLook, AutomaticStyle> characters;
  // The character styles by their look's four flags, once made.
  std::array<const AutomaticStyle*, 16> lookStyles{};
  // Styles named before their paragraph's shape was known, with the shape
  // given later. Their names and the shapes' own are numbered in one row.
  std::vector<std::pair<std::string, ParagraphShape>> reserved;
  int paragraphNames = 0;
  // The first heading shape of each outline level. A reader places the
  // headings of a level by the outline numbering once two paragraph styles
  // share that level, so the numbering carries the positions too.
  std::array<std::optional<ParagraphShape>, kOutlineLevels> outline;
};

// The style for a shape or a look, made when first asked for.
const AutomaticStyle& ParagraphStyleOf(OdtStyles& styles, const ParagraphShape& shape);
const AutomaticStyle& CharacterStyleOf(OdtStyles& styles, const CharacterLook& look);
// A style for a paragraph whose start tag must be written before its shape
// is known: its place among the reserved, whose shape ShapeReservedStyle
// gives later.
std::size_t ReserveParagraphStyle(OdtStyles& styles);
const std::string& ReservedStyleName(const OdtStyles& styles, std::size_t reserved);
void ShapeReservedStyle(OdtStyles& styles, std::size_t reserved, const ParagraphShape& shape);

// content.xml up to its body: the declaration, the root element and the
// automatic styles; and what follows the body.
std::string ContentHead(const OdtStyles& styles);
constexpr const char* kContentTail = "</office:document-content>";

// The parts of the package besides the content.
std::string StylesXml(const OdtStyles& styles);
// The title (UTF-8; none when empty) and the language tag go into meta.xml.
std::string MetaXml(std::string_view title, std::string_view language);
std::string ManifestXml();

// The XML declaration and the root element of a part, with the namespaces
// that every part declares.
void StartOfficePart(XmlWriter& x, const char* root);
