// Writes the fixed parts of a WordprocessingML package, the numbering from
// the headings' places, and the properties of paragraphs and runs.
#include "writer/docx/docx_parts.h"

#include "writer/outline_numbers.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kRelationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A tab stop is half an inch, 720 twentieths of a point.
constexpr int kTwipsPerStop = 720;
// Line heights in 240ths of a line.
constexpr int kSingleLine = 240;
// The heading numbering's one list, and its one definition.
constexpr const char* kNumberingId = "1";

constexpr const char* kBodyStyle = "BodyText";
constexpr const char* kTitleStyle = "Title";
constexpr const char* kFootnoteStyle = "FootnoteText";
constexpr const char* kFootnoteReferenceStyle = "FootnoteReference";

std::string Twips(int stops) { return std::to_string(stops * kTwipsPerStop); }

std::string HeadingStyle(int level) { return "Heading" + std::to_string(level); }

const char* StyleOf(const DocxShape& shape) {
  if (shape.footnote) return kFootnoteStyle;
  if (shape.headingLevel > 0) return nullptr;
  return shape.centred ? kTitleStyle : kBodyStyle;
}

void AppendValue(XmlWriter& x, const char* element, std::string_view value) {
  XmlOpen(x, element);
  XmlAttribute(x, "w:val", value);
  XmlClose(x);
}

// A first line left of the margin hangs from it.
void AppendIndent(XmlWriter& x, int left, int right, int firstLine) {
  XmlOpen(x, "w:ind");
  XmlAttribute(x, "w:left", Twips(left));
  XmlAttribute(x, "w:right", Twips(right));
  if (firstLine < 0) XmlAttribute(x, "w:hanging", Twips(-firstLine));
  else XmlAttribute(x, "w:firstLine", Twips(firstLine));
  XmlClose(x);
}

void AppendRelationship(XmlWriter& x, const char* id, const char* type, const char* target) {
  XmlOpen(x, "Relationship");
  XmlAttribute(x, "Id", id);
  XmlAttribute(x, "Type", std::string(kRelationshipType) + type);
  XmlAttribute(x, "Target", target);
  XmlClose(x);
}

void AppendOverride(XmlWriter& x, const char* part, const char* type) {
  XmlOpen(x, "Override");
  XmlAttribute(x, "PartName", part);
  XmlAttribute(x, "ContentType", type);
  XmlClose(x);
}

// A named paragraph style; a heading's carries its numbering and its
// outline level.
void AppendParagraphStyle(XmlWriter& x, const std::string& id, const std::string& name, int headingLevel = 0) {
  XmlOpen(x, "w:style");
  XmlAttribute(x, "w:type", "paragraph");
  if (id == kBodyStyle) XmlAttribute(x, "w:default", "1");
  XmlAttribute(x, "w:styleId", id);
  AppendValue(x, "w:name", name);
  if (id != "Normal") AppendValue(x, "w:basedOn", "Normal");
  if (id != "Normal") AppendValue(x, "w:next", kBodyStyle);
  XmlEmpty(x, "w:qFormat");
  if (headingLevel > 0) {
    XmlOpen(x, "w:pPr");
    XmlOpen(x, "w:numPr");
    AppendValue(x, "w:ilvl", std::to_string(headingLevel - 1));
    AppendValue(x, "w:numId", kNumberingId);
    XmlClose(x);
    AppendValue(x, "w:outlineLvl", std::to_string(headingLevel - 1));
    XmlClose(x);
  }
  XmlClose(x);
}

const char* NumberFormat(NumberStyle style) {
  switch (style) {
    case NumberStyle::UpperRoman: return "upperRoman";
    case NumberStyle::UpperLetter: return "upperLetter";
    case NumberStyle::Digits: return "decimal";
    case NumberStyle::LowerLetter: return "lowerLetter";
    case NumberStyle::LowerRoman: return "lowerRoman";
  }
  return "decimal";
}

void AppendLevel(XmlWriter& x, int level, const ParagraphPlace& place) {
  const LevelLabel& label = LabelOfLevel(level);
  XmlOpen(x, "w:lvl");
  XmlAttribute(x, "w:ilvl", std::to_string(level));
  AppendValue(x, "w:start", "1");
  AppendValue(x, "w:numFmt", NumberFormat(label.style));
  AppendValue(x, "w:pStyle", HeadingStyle(level + 1));
  AppendValue(x, "w:suff", "tab");
  AppendValue(x, "w:lvlText", std::string(label.prefix) + "%" + std::to_string(level + 1) + label.suffix);
  AppendValue(x, "w:lvlJc", "left");
  XmlOpen(x, "w:pPr");
  AppendIndent(x, place.left, place.right, place.firstLine);
  XmlClose(x);
  XmlClose(x);
}

}  // namespace

void AppendParagraphProperties(XmlWriter& x, const DocxShape& shape) {
  XmlOpen(x, "w:pPr");
  // Body text is the default style, which goes unsaid.
  if (const char* style = StyleOf(shape)) {
    if (style != std::string_view(kBodyStyle)) AppendValue(x, "w:pStyle", style);
  } else {
    AppendValue(x, "w:pStyle", HeadingStyle(shape.headingLevel));
  }
  // Protection keeps a heading's lines on one page, with what follows.
  if (shape.keepTogether) {
    XmlEmpty(x, "w:keepNext");
    XmlEmpty(x, "w:keepLines");
  }
  if (shape.breakBefore) XmlEmpty(x, "w:pageBreakBefore");
  // Single spacing, no indent and the left alignment are the defaults, and
  // go unsaid; a heading's indent is always said, over its numbering's.
  if (shape.spacing >= 2) {
    XmlOpen(x, "w:spacing");
    XmlAttribute(x, "w:line", std::to_string(2 * kSingleLine));
    XmlAttribute(x, "w:lineRule", "auto");
    XmlClose(x);
  }
  if (shape.headingLevel > 0 || shape.left != 0 || shape.right != 0 || shape.firstLine != 0)
    AppendIndent(x, shape.left, shape.right, shape.firstLine);
  if (shape.centred) AppendValue(x, "w:jc", "center");
  XmlClose(x);
}

void AppendRunProperties(XmlWriter& x, const RunLook& look) {
  if (look.Plain()) return;
  XmlOpen(x, "w:rPr");
  if (look.bold) XmlEmpty(x, "w:b");
  if (look.underline) AppendValue(x, "w:u", "single");
  if (look.superscript) AppendValue(x, "w:vertAlign", "superscript");
  else if (look.subscript) AppendValue(x, "w:vertAlign", "subscript");
  XmlClose(x);
}

void StartDocxPart(XmlWriter& x, const char* root) {
  x.out += kXmlDeclaration;
  XmlOpen(x, root);
  XmlAttribute(x, "xmlns:w", kMainNamespace);
  XmlAttribute(x, "xmlns:r", kRelationshipNamespace);
}

void AppendSection(XmlWriter& x) {
  XmlOpen(x, "w:sectPr");
  XmlOpen(x, "w:pgSz");
  XmlAttribute(x, "w:w", "12240");
  XmlAttribute(x, "w:h", "15840");
  XmlClose(x);
  XmlOpen(x, "w:pgMar");
  for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) XmlAttribute(x, side, "1440");
  for (const char* edge : {"w:header", "w:footer"}) XmlAttribute(x, edge, "720");
  XmlAttribute(x, "w:gutter", "0");
  XmlClose(x);
  XmlClose(x);
}

std::string ContentTypesXml() {
  XmlWriter x;
  x.out = kXmlDeclaration;
  XmlOpen(x, "Types");
  XmlAttribute(x, "xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  XmlOpen(x, "Default");
  XmlAttribute(x, "Extension", "rels");
  XmlAttribute(x, "ContentType", "application/vnd.openxmlformats-package.relationships+xml");
  XmlClose(x);
  XmlOpen(x, "Default");
  XmlAttribute(x, "Extension", "xml");
  XmlAttribute(x, "ContentType", "application/xml");
  XmlClose(x);
  constexpr const char* kWord = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  AppendOverride(x, "/word/document.xml", (std::string(kWord) + "document.main+xml").c_str());
  AppendOverride(x, "/word/styles.xml", (std::string(kWord) + "styles+xml").c_str());
  AppendOverride(x, "/word/numbering.xml", (std::string(kWord) + "numbering+xml").c_str());
  AppendOverride(x, "/word/footnotes.xml", (std::string(kWord) + "footnotes+xml").c_str());
  AppendOverride(x, "/word/settings.xml", (std::string(kWord) + "settings+xml").c_str());
  AppendOverride(x, "/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
  XmlCloseAll(x);
  return x.out;
}

std::string PackageRelationshipsXml() {
  XmlWriter x;
  x.out = kXmlDeclaration;
  XmlOpen(x, "Relationships");
  XmlAttribute(x, "xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
  AppendRelationship(x, "rId1", "officeDocument", "word/document.xml");
  XmlOpen(x, "Relationship");
  XmlAttribute(x, "Id", "rId2");
  XmlAttribute(x, "Type", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
  XmlAttribute(x, "Target", "docProps/core.xml");
  XmlCloseAll(x);
  return x.out;
}

std::string DocumentRelationshipsXml() {
  XmlWriter x;
  x.out = kXmlDeclaration;
  XmlOpen(x, "Relationships");
  XmlAttribute(x, "xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
  AppendRelationship(x, "rId1", "styles", "styles.xml");
  AppendRelationship(x, "rId2", "numbering", "numbering.xml");
  AppendRelationship(x, "rId3", "footnotes", "footnotes.xml");
  AppendRelationship(x, "rId4", "settings", "settings.xml");
  XmlCloseAll(x);
  return x.out;
}

std::string StylesXml() {
  XmlWriter x;
  StartDocxPart(x, "w:styles");
  XmlOpen(x, "w:docDefaults");
  // A 12-point serif, as a WordPerfect document starts.
  XmlOpen(x, "w:rPrDefault");
  XmlOpen(x, "w:rPr");
  XmlOpen(x, "w:rFonts");
  for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) XmlAttribute(x, script, "Times New Roman");
  XmlClose(x);
  AppendValue(x, "w:sz", "24");
  AppendValue(x, "w:szCs", "24");
  XmlClose(x);
  XmlClose(x);
  XmlOpen(x, "w:pPrDefault");
  XmlOpen(x, "w:pPr");
  XmlOpen(x, "w:spacing");
  XmlAttribute(x, "w:after", "0");
  XmlAttribute(x, "w:line", std::to_string(kSingleLine));
  XmlAttribute(x, "w:lineRule", "auto");
  for (int i = 0; i < 4; ++i) XmlClose(x);  // up to the defaults' end
  AppendParagraphStyle(x, "Normal", "Normal");
  AppendParagraphStyle(x, kBodyStyle, "Body Text");
  AppendParagraphStyle(x, kTitleStyle, "Title");
  AppendParagraphStyle(x, kFootnoteStyle, "footnote text");
  for (int level = 1; level <= kDocxHeadingLevels; ++level)
    AppendParagraphStyle(x, HeadingStyle(level), "heading " + std::to_string(level), level);
  XmlOpen(x, "w:style");
  XmlAttribute(x, "w:type", "character");
  XmlAttribute(x, "w:styleId", kFootnoteReferenceStyle);
  AppendValue(x, "w:name", "footnote reference");
  XmlOpen(x, "w:rPr");
  AppendValue(x, "w:vertAlign", "superscript");
  XmlCloseAll(x);
  return x.out;
}

std::string NumberingXml(const HeadingPlaces& places) {
  XmlWriter x;
  StartDocxPart(x, "w:numbering");
  XmlOpen(x, "w:abstractNum");
  XmlAttribute(x, "w:abstractNumId", "0");
  AppendValue(x, "w:multiLevelType", "multilevel");
  for (int level = 0; level < kDocxHeadingLevels; ++level)
    AppendLevel(x, level, places[static_cast<std::size_t>(level)].value_or(ParagraphPlace{}));
  XmlClose(x);
  XmlOpen(x, "w:num");
  XmlAttribute(x, "w:numId", kNumberingId);
  AppendValue(x, "w:abstractNumId", "0");
  XmlCloseAll(x);
  return x.out;
}

std::string SettingsXml() {
  XmlWriter x;
  StartDocxPart(x, "w:settings");
  AppendValue(x, "w:defaultTabStop", Twips(1));
  XmlOpen(x, "w:footnotePr");
  for (const char* id : {"-1", "0"}) {
    XmlOpen(x, "w:footnote");
    XmlAttribute(x, "w:id", id);
    XmlClose(x);
  }
  XmlCloseAll(x);
  return x.out;
}

std::string FootnotesHead() {
  XmlWriter x;
  StartDocxPart(x, "w:footnotes");
  const std::pair<const char*, const char*> separators[] = {{"separator", "-1"}, {"continuationSeparator", "0"}};
  for (const auto& [type, id] : separators) {
    XmlOpen(x, "w:footnote");
    XmlAttribute(x, "w:type", type);
    XmlAttribute(x, "w:id", id);
    XmlOpen(x, "w:p");
    XmlOpen(x, "w:r");
    XmlEmpty(x, type == std::string_view("separator") ? "w:separator" : "w:continuationSeparator");
    XmlClose(x);
    XmlClose(x);
    XmlClose(x);
  }
  XmlContentOffset(x);
  return x.out;
}

std::string CorePropertiesXml(std::string_view title) {
  XmlWriter x;
  x.out = kXmlDeclaration;
  XmlOpen(x, "cp:coreProperties");
  XmlAttribute(x, "xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
  XmlAttribute(x, "xmlns:dc", "http://purl.org/dc/elements/1.1/");
  if (!title.empty()) {
    XmlOpen(x, "dc:title");
    XmlText(x, title);
    XmlClose(x);
  }
  XmlOpen(x, "dc:creator");
  XmlText(x, "ZIRNO 2.0");
  XmlCloseAll(x);
  return x.out;
}
