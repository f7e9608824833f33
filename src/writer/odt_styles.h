// The styles of an OpenDocument text: each paragraph shape and character look
// that the text uses gets a named style, and styles.xml is written from them
// at the end, with the outline numbering, page and footnote set-up.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>

#include "writer/xml_writer.h"

// What the package's "mimetype" part and its manifest call it.
constexpr const char* kOdtMediaType = "application/vnd.oasis.opendocument.text";

// Positions count default tab stops (0.5 in) from the page margin.
struct ParagraphShape {
  int outlineLevel = 0;  // 1 to 10 for a heading, 0 for a paragraph
  int left = 0;
  int right = 0;
  int firstLine = 0;  // where the first line starts, from the left margin
  int spacing = 1;    // lines: 1 or 2
  bool centred = false;
  bool keepTogether = false;
  auto operator<=>(const ParagraphShape&) const = default;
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

struct OdtStyles {
  std::map<ParagraphShape, std::string> paragraphs;
  std::map<CharacterLook, std::string> characters;
  // The first heading shape of each outline level. A reader places the
  // headings of a level by the outline numbering once two paragraph styles
  // share that level, so the numbering carries the positions too.
  std::array<std::optional<ParagraphShape>, kOutlineLevels> outline;
};

// The name of the style for a shape or a look, made when first asked for.
const std::string& ParagraphStyleName(OdtStyles& styles, const ParagraphShape& shape);
const std::string& CharacterStyleName(OdtStyles& styles, const CharacterLook& look);

// The parts of the package besides the content.
std::string StylesXml(const OdtStyles& styles);
std::string MetaXml();
std::string ManifestXml();

// The XML declaration and the root element of a part, with the namespaces
// that every part declares.
void StartOfficePart(XmlWriter& x, const char* root);
