// Writes styles.xml from the shapes and looks the text used, and the small
// fixed parts: meta.xml and the manifest.
#include "writer/odt/odt_styles.h"

#include <algorithm>
#include <array>

#include "writer/outline_numbers.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char* kOdfVersion = "1.3";

struct Namespace {
  const char* attribute;
  const char* uri;
};
// StartOfficePart puts all six on the root of each office part, whether that part uses the prefix
// or not. A new prefix in any element or attribute name written below needs its row here, or the
// part stops being well-formed for a namespace-aware reader.
constexpr std::array<Namespace, 6> kNamespaces = {{
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
}};


// The sign comes from the whole part and the fraction is added as text, so 3 stops give "1" and
// ".5", hence "1.5in", while -3 gives "-1.5in" and 4 gives "2in".
std::string Inches(int stops) {
  // Half an inch per stop, written without a fraction where there is none.
  std::string s = std::to_string(stops / 2);
  // Only -1 gets here: division truncates toward zero, so -1 / 2 is a plain 0 that has lost its
  // sign. Without this line a hanging indent of one stop would come out as "0.5in" instead of
  // "-0.5in".
  if (stops < 0 && stops / 2 == 0) s = "-0";
  // The test is against 0 and not 1 because an odd negative number leaves a remainder of -1.
  if (stops % 2 != 0) s += ".5";
  return s + "in";
}

constexpr const char* kBodyStyle = "Text_20_body";
constexpr const char* kTitleStyle = "Title";
constexpr const char* kFootnoteStyle = "Footnote";

// A name may hold no blank: "_20_" stands for one, as readers expect.
std::string HeadingStyle(int level) { return "Heading_20_" + std::to_string(level); }

// The named style a paragraph of this shape belongs to.
std::string ParentOf(const ParagraphShape& shape) {
  // The order decides when several apply: a centred footnote stays a Footnote and a centred
  // heading stays a heading. Centring makes a Title only of a paragraph that is neither.
  if (shape.footnote) return kFootnoteStyle;
  if (shape.outlineLevel > 0) return HeadingStyle(shape.outlineLevel);
  return shape.centred ? kTitleStyle : kBodyStyle;
}

// The named styles carry nothing of their own: the document looks as the
// outline lays it out until a user restyles one of them.
void AppendNamedStyle(XmlWriter& x, const std::string& name, const std::string& shown, const char* kind,
                      int outlineLevel = 0) {
  // The parent "Standard" is defined by AppendDefaults in the same part. An outlineLevel of 0
  // means the style is no heading, and the attribute is then left out.
  XmlOpen(x, "style:style");
  XmlAttribute(x, "style:name", name);
  // Body text and headings need this, as their names carry "_20_"; Title and Footnote are shown
  // under the names they have.
  if (shown != name) XmlAttribute(x, "style:display-name", shown);
  XmlAttribute(x, "style:family", "paragraph");
  XmlAttribute(x, "style:parent-style-name", "Standard");
  if (outlineLevel > 0) XmlAttribute(x, "style:default-outline-level", std::to_string(outlineLevel));
  XmlAttribute(x, "style:class", kind);
  XmlClose(x);
}

void AppendNamedStyles(XmlWriter& x) {
  AppendNamedStyle(x, kBodyStyle, "Text Body", "text");
  AppendNamedStyle(x, kTitleStyle, kTitleStyle, "chapter");
  AppendNamedStyle(x, kFootnoteStyle, kFootnoteStyle, "extra");
  // HeadingStyle builds the same names for ParentOf, so each outline level a paragraph can have
  // finds its parent here.
  for (int level = 1; level <= kOutlineLevels; ++level)
    AppendNamedStyle(x, HeadingStyle(level), "Heading " + std::to_string(level), "text", level);
}

// Attributes belong to a start tag, so the style's own must all be written before the properties
// element opens inside it. The two closes at the end then end the properties first and the style
// second.
void AppendParagraphStyle(XmlWriter& x, const ParagraphShape& shape, const std::string& name) {
  XmlOpen(x, "style:style");
  XmlAttribute(x, "style:name", name);
  XmlAttribute(x, "style:family", "paragraph");
  XmlAttribute(x, "style:parent-style-name", ParentOf(shape));
  XmlOpen(x, "style:paragraph-properties");
  // Margins, indent, line height and alignment are written even at their plain values, so a
  // paragraph keeps the outline's layout whatever its named parent is restyled to.
  XmlAttribute(x, "fo:margin-left", Inches(shape.left));
  XmlAttribute(x, "fo:margin-right", Inches(shape.right));
  XmlAttribute(x, "fo:text-indent", Inches(shape.firstLine));
  XmlAttribute(x, "fo:line-height", shape.spacing >= 2 ? "200%" : "100%");
  XmlAttribute(x, "fo:text-align", shape.centred ? "center" : "start");
  if (shape.keepTogether) XmlAttribute(x, "fo:keep-together", "always");
  if (shape.breakBefore) XmlAttribute(x, "fo:break-before", "page");
  XmlClose(x);
  XmlClose(x);
}

void AppendCharacterStyle(XmlWriter& x, const CharacterLook& look, const std::string& name) {
  XmlOpen(x, "style:style");
  XmlAttribute(x, "style:name", name);
  XmlAttribute(x, "style:family", "text");
  XmlOpen(x, "style:text-properties");
  if (look.underline) {
    XmlAttribute(x, "style:text-underline-style", "solid");
    XmlAttribute(x, "style:text-underline-width", "auto");
    XmlAttribute(x, "style:text-underline-color", "font-color");
  }
  if (look.bold) XmlAttribute(x, "fo:font-weight", "bold");
  // A text position is a single value, so superscript wins if both are set. The percentage is the
  // height of the raised or lowered letters against the normal font.
  if (look.superscript) XmlAttribute(x, "style:text-position", "super 58%");
  else if (look.subscript) XmlAttribute(x, "style:text-position", "sub 58%");
  XmlClose(x);
  XmlClose(x);
}

void AppendOutlineStyle(XmlWriter& x, const OdtStyles& styles) {
  XmlOpen(x, "text:outline-style");
  XmlAttribute(x, "style:name", "Outline");
  for (int level = 1; level <= kOutlineLevels; ++level) {
    const LevelLabel& n = LabelOfLevel(level - 1);
    XmlOpen(x, "text:outline-level-style");
    XmlAttribute(x, "text:level", std::to_string(level));
    XmlAttribute(x, "style:num-format", StyleNumeral(n.style));
    XmlAttribute(x, "style:num-prefix", n.prefix);
    XmlAttribute(x, "style:num-suffix", n.suffix);
    XmlOpen(x, "style:list-level-properties");
    XmlAttribute(x, "text:list-level-position-and-space-mode", "label-alignment");
    XmlOpen(x, "style:list-level-label-alignment");
    XmlAttribute(x, "text:label-followed-by", "listtab");
    const ParagraphShape shape = styles.outline[static_cast<std::size_t>(level - 1)].value_or(ParagraphShape{});
    XmlAttribute(x, "fo:margin-left", Inches(shape.left));
    XmlAttribute(x, "fo:text-indent", Inches(shape.firstLine));
    XmlClose(x);
    XmlClose(x);
    XmlClose(x);
  }
  XmlClose(x);
}

// The language tag's language, and its region when that is all it adds;
// a tag that says more is given whole as well.
void AppendLanguage(XmlWriter& x, std::string_view tag) {
  const std::string_view language = tag.substr(0, tag.find('-'));
  const std::string_view rest = tag.substr(std::min(tag.size(), language.size() + 1));
  const bool regionOnly = (rest.size() == 2 || rest.size() == 3) && rest.find('-') == std::string_view::npos;
  XmlOpen(x, "style:text-properties");
  XmlAttribute(x, "fo:language", language);
  if (regionOnly) XmlAttribute(x, "fo:country", rest);
  else if (!rest.empty()) XmlAttribute(x, "style:rfc-language-tag", tag);
  XmlClose(x);
}

void AppendDefaults(XmlWriter& x, std::string_view language) {
  XmlOpen(x, "style:default-style");
  XmlAttribute(x, "style:family", "paragraph");
  XmlOpen(x, "style:paragraph-properties");
  XmlAttribute(x, "style:tab-stop-distance", Inches(1));
  XmlClose(x);
  AppendLanguage(x, language);
  XmlClose(x);
  XmlOpen(x, "style:style");
  XmlAttribute(x, "style:name", "Standard");
  XmlAttribute(x, "style:family", "paragraph");
  XmlAttribute(x, "style:class", "text");
  XmlClose(x);
  XmlOpen(x, "text:notes-configuration");
  XmlAttribute(x, "text:note-class", "footnote");
  XmlAttribute(x, "text:default-style-name", kFootnoteStyle);
  XmlAttribute(x, "style:num-format", "1");
  XmlAttribute(x, "text:start-value", "0");
  XmlAttribute(x, "text:footnotes-position", "page");
  XmlAttribute(x, "text:start-numbering-at", "document");
  XmlAttribute(x, "style:num-suffix", " ");
  XmlClose(x);
}

// A letter page with one-inch margins, as a WordPerfect document starts.
void AppendPage(XmlWriter& x) {
  // Page layouts count as automatic styles even in this part, and the format wants them after
  // office:styles and before office:master-styles. StylesXml therefore calls this once the former
  // is closed.
  XmlOpen(x, "office:automatic-styles");
  XmlOpen(x, "style:page-layout");
  XmlAttribute(x, "style:name", "Page");
  XmlOpen(x, "style:page-layout-properties");
  XmlAttribute(x, "fo:page-width", "8.5in");
  XmlAttribute(x, "fo:page-height", "11in");
  for (const char* side : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"}) {
    XmlAttribute(x, side, "1in");
  }
  XmlClose(x);
  XmlClose(x);
  XmlClose(x);
  XmlOpen(x, "office:master-styles");
  XmlOpen(x, "style:master-page");
  XmlAttribute(x, "style:name", "Standard");
  // Must match the name given to the page layout above.
  XmlAttribute(x, "style:page-layout-name", "Page");
  XmlClose(x);
  XmlClose(x);
}

// Shared by shaped and reserved styles, so the two kinds can never take the same name. The first
// name is P1.
std::string NextParagraphName(OdtStyles& styles) { return "P" + std::to_string(++styles.paragraphNames); }

// Keeps the first shape seen at each level for AppendOutlineStyle; later ones change nothing. The
// range check lets body text, at level 0, pass without effect and keeps the index inside the
// array.
void NoteOutlineShape(OdtStyles& styles, const ParagraphShape& shape) {
  if (shape.outlineLevel < 1 || shape.outlineLevel > kOutlineLevels) return;
  std::optional<ParagraphShape>& first = styles.outline[static_cast<std::size_t>(shape.outlineLevel - 1)];
  if (!first) first = shape;
}

// What follows an element's name in the start tag of a paragraph or span:
// the style and a heading's level.
std::string TagAttributes(int outlineLevel, const std::string& name) {
  XmlWriter x;
  XmlAttribute(x, "text:style-name", name);
  if (outlineLevel > 0) XmlAttribute(x, "text:outline-level", std::to_string(outlineLevel));
  return x.out;
}

void AppendFileEntry(XmlWriter& x, const char* path, const char* mediaType) {
  XmlOpen(x, "manifest:file-entry");
  XmlAttribute(x, "manifest:full-path", path);
  XmlAttribute(x, "manifest:media-type", mediaType);
  XmlClose(x);
}

}  // namespace

const AutomaticStyle& ParagraphStyleOf(OdtStyles& styles, const ParagraphShape& shape) {
  auto [at, made] = styles.paragraphs.try_emplace(shape);
  if (made) {
    at->second.name = NextParagraphName(styles);
    at->second.tagAttributes = TagAttributes(shape.outlineLevel, at->second.name);
  }
  NoteOutlineShape(styles, shape);
  return at->second;
}

// For a paragraph whose name is needed before its shape is known. The result is an index, which
// stays good while further reservations are appended. Until ShapeReservedStyle fills it in, the
// entry has the default shape, and ContentHead would write it so.
std::size_t ReserveParagraphStyle(OdtStyles& styles) {
  styles.reserved.emplace_back(NextParagraphName(styles), ParagraphShape{});
  return styles.reserved.size() - 1;
}

const std::string& ReservedStyleName(const OdtStyles& styles, std::size_t reserved) {
  return styles.reserved[reserved].first;
}

// The name stays as handed out, since the text may already carry it. The outline takes note of the
// shape only now, so among headings of one level the first to be shaped counts, not the first
// reserved.
void ShapeReservedStyle(OdtStyles& styles, std::size_t reserved, const ParagraphShape& shape) {
  styles.reserved[reserved].second = shape;
  NoteOutlineShape(styles, shape);
}

const AutomaticStyle& CharacterStyleOf(OdtStyles& styles, const CharacterLook& look) {
  const auto flags = static_cast<std::size_t>(look.underline | look.bold << 1 | look.superscript << 2 | look.subscript << 3);
  const AutomaticStyle*& known = styles.lookStyles[flags];
  if (known) return *known;
  auto [at, made] = styles.characters.try_emplace(look);
  if (made) {
    at->second.name = "T" + std::to_string(styles.characters.size());
    at->second.tagAttributes = TagAttributes(0, at->second.name);
  }
  known = &at->second;
  return at->second;
}

// Leaves the root element open: the caller adds its content and closes it.
void StartOfficePart(XmlWriter& x, const char* root) {
  x.out += kXmlDeclaration;
  XmlOpen(x, root);
  for (const Namespace& n : kNamespaces) XmlAttribute(x, n.attribute, n.uri);
  XmlAttribute(x, "office:version", kOdfVersion);
}

std::string ContentHead(const OdtStyles& styles) {
  XmlWriter x;
  StartOfficePart(x, "office:document-content");
  XmlOpen(x, "office:automatic-styles");
  for (const auto& [shape, style] : styles.paragraphs) AppendParagraphStyle(x, shape, style.name);
  for (const auto& [name, shape] : styles.reserved) AppendParagraphStyle(x, shape, name);
  for (const auto& [look, style] : styles.characters) AppendCharacterStyle(x, look, style.name);
  XmlClose(x);
  return x.out;
}

std::string StylesXml(const OdtStyles& styles) {
  XmlWriter x;
  StartOfficePart(x, "office:document-styles");
  XmlOpen(x, "office:styles");
  AppendDefaults(x, styles.language);
  AppendNamedStyles(x);
  AppendOutlineStyle(x, styles);
  XmlClose(x);
  AppendPage(x);
  XmlCloseAll(x);
  return x.out;
}

std::string MetaXml(std::string_view title, std::string_view language) {
  XmlWriter x;
  StartOfficePart(x, "office:document-meta");
  XmlOpen(x, "office:meta");
  XmlOpen(x, "meta:generator");
  XmlText(x, "ZIRNO 2.0");
  XmlClose(x);
  if (!title.empty()) {
    XmlOpen(x, "dc:title");
    XmlText(x, title);
    XmlClose(x);
  }
  XmlOpen(x, "dc:language");
  XmlText(x, language);
  XmlCloseAll(x);
  return x.out;
}

// Does not go through StartOfficePart, because the manifest has a namespace and a version
// attribute of its own. The entry "/" stands for the package as a whole and gives its media type.
// A part added to the package needs an entry here too.
std::string ManifestXml() {
  XmlWriter x;
  x.out = kXmlDeclaration;
  XmlOpen(x, "manifest:manifest");
  XmlAttribute(x, "xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
  XmlAttribute(x, "manifest:version", kOdfVersion);
  AppendFileEntry(x, "/", kOdtMediaType);
  AppendFileEntry(x, "content.xml", "text/xml");
  AppendFileEntry(x, "styles.xml", "text/xml");
  AppendFileEntry(x, "meta.xml", "text/xml");
  XmlCloseAll(x);
  return x.out;
}
