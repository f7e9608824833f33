// Turns the outline's events into OpenDocument text: paragraphs and
// headings with a style for their shape, spans for the character looks,
// footnotes in place, the text compressed into the spool as it comes; at the
// end content.xml gets its styles and then the spooled text.
#include "writer/odt/odt_writer.h"

#include <bit>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/console.h"
#include "host/files.h"
#include "host/output_file.h"

namespace {

// The XML is handed to the package in pieces of about this size, so that a
// paragraph of any length passes through bounded memory.
constexpr std::size_t kFlushSize = 64 * 1024;
// How much of a footnote that begins a paragraph is held back while the
// look after it may still shape that paragraph.
constexpr std::size_t kHoldLimit = 64 * 1024;

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kSoftHyphen = 0x00AD;
// The document's title takes the title's first bytes, cut at a character,
// as much as a page's title takes.
constexpr std::size_t kMetaTitleLimit = 200;

// Bytes that stand for themselves in XML text; a blank is one of them.
bool PlainByte(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"'; }
bool EscapedByte(char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }

#if defined(__SSE2__)
// A bit for each of sixteen bytes that ends a run of text: one that is not
// plain, or a blank after a blank. The bytes before them are read too.
unsigned RunStops(const char* at) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
  // From the blank on, a printable byte counts up to below 0x5F.
  const __m128i fromBlank = _mm_sub_epi8(v, _mm_set1_epi8(0x20));
  const __m128i top = _mm_set1_epi8(0x5E);
  const __m128i printable = _mm_cmpeq_epi8(_mm_min_epu8(fromBlank, top), fromBlank);
  // < and > are both > once bit 1 is set, & and " both & once bit 2 is.
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i quote = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'));
  const __m128i plain = _mm_andnot_si128(_mm_or_si128(angle, quote), printable);
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i second = _mm_and_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(before, blank));
  return static_cast<unsigned>(~_mm_movemask_epi8(plain) | _mm_movemask_epi8(second)) & 0xFFFFu;
}
#endif

// Where a run of text that goes on at j ends: at the first byte that is not
// plain, or at a blank after a blank, which a reader would drop. The byte
// before j is part of the run.
std::size_t RunEnd(std::string_view bytes, std::size_t j) {
  const std::size_t n = bytes.size();
#if defined(__SSE2__)
  for (; j + 16 <= n; j += 16) {
    if (const unsigned bits = RunStops(bytes.data() + j)) return j + static_cast<std::size_t>(std::countr_zero(bits));
  }
  if (n >= 17 && j < n) {
    const unsigned bits = RunStops(bytes.data() + n - 16) >> (16 - (n - j));
    return bits != 0 ? j + static_cast<std::size_t>(std::countr_zero(bits)) : n;
  }
#endif
  for (; j < n; ++j) {
    const char c = bytes[j];
    if (!PlainByte(static_cast<unsigned char>(c)) || (c == ' ' && bytes[j - 1] == ' ')) return j;
  }
  return j;
}

// Opens the paragraph element around what main text holds back, or where
// the text has got to; its attributes are written ahead for the shape, and
// a style's name needs no escaping.
void OpenParagraph(XmlWriter& x, bool around, std::size_t at, std::size_t depth, const ParagraphShape& shape,
                   const std::string& style, std::string_view tagAttributes) {
  const bool heading = shape.outlineLevel > 0;
  const char* element = heading ? "text:h" : "text:p";
  if (!around) {
    XmlOpen(x, element);
    x.out += tagAttributes;
    return;
  }
  const std::string level = std::to_string(shape.outlineLevel);
  if (heading) {
    XmlOpenAt(x, at, depth, element, {{"text:style-name", style}, {"text:outline-level", level}});
  } else {
    XmlOpenAt(x, at, depth, element, {{"text:style-name", style}});
  }
}

void WriteWholePart(ZipPackage& p, const char* name, const std::string& bytes) {
  BeginPart(p, name, true);
  WritePart(p, bytes);
  EndPart(p);
}

}  // namespace

OdtWriter::OdtWriter(ByteFile& file, Console& console, std::string_view outlineName, std::string_view language)
    : file_(file), console_(console), outlineName_(NameAsUtf8(outlineName)) {
  styles_.language = language;
}

OdtWriter::~OdtWriter() {
  DiscardPackage(package_);
  CloseSpool(spool_);
}

void OdtWriter::Begin() {
  BeginOutput(file_);
  begun_ = true;
  OpenPackage(package_, file_);
  BeginPart(package_, "mimetype", false);
  WritePart(package_, kOdtMediaType);
  EndPart(package_);
  OpenSpool(spool_);
  XmlOpen(xml_, "office:body");
  XmlOpen(xml_, "office:text");
}

void OdtWriter::HeadingBegin(const HeadingStart& heading) {
  OdtFlow& f = Flow();
  if (&f == &main_) inTitle_ = false;
  if (heading.protect) f.keepTogether = true;
  PlaceHeading(f, heading, [&] {
    if (f.written || f.reserved >= 0) EndBeforeHeading(f, [this](OdtFlow& g) { EndParagraph(g); });
  });
}

void OdtWriter::LineSpacing(int lines) { Flow().spacing = lines >= 2 ? 2 : 1; }

ParagraphShape OdtWriter::ShapeOf(const OdtFlow& f) const {
  ParagraphShape shape;
  static_cast<ParagraphPlace&>(shape) = PlaceOf(f, f);
  shape.outlineLevel = f.level >= 0 ? f.level + 1 : 0;
  shape.footnote = &f == &note_;
  shape.breakBefore = f.breakBefore;
  return shape;
}

void OdtWriter::WriteStartTag(OdtFlow& f) {
  const ParagraphShape shape = ShapeOf(f);
  if (f.reserved >= 0) {
    ShapeReservedStyle(styles_, static_cast<std::size_t>(f.reserved), shape);
    f.reserved = -1;
  } else {
    // Paragraphs mostly keep the shape of the one before.
    if (!lastStyle_ || !(lastShape_ == shape)) {
      lastShape_ = shape;
      lastStyle_ = &ParagraphStyleOf(styles_, shape);
    }
    OpenParagraph(xml_, f.heldNote && &f == &main_, heldAt_, heldDepth_, shape, lastStyle_->name,
                  lastStyle_->tagAttributes);
  }
  // A footnote at the start stands where the first line starts; the text
  // after it goes on at the indent, as after a number.
  bool noteBeforeIndent = f.heldNote && shape.outlineLevel == 0 && f.left > f.markAt;
  f.pendingTabs = f.tabs + (noteBeforeIndent ? 1 : 0);
  f.heldNote = false;
  f.written = true;
  if (&f == &note_) noteHasParagraph_ = true;
}

// A footnote that begins main text's paragraph has grown too long to hold
// back: the start tag goes in before it under a style whose shape the look
// after the footnote gives, when the paragraph's text begins.
void OdtWriter::ReserveStartTag(OdtFlow& f) {
  const std::size_t reserved = ReserveParagraphStyle(styles_);
  OpenParagraph(xml_, true, heldAt_, heldDepth_, ShapeOf(f), ReservedStyleName(styles_, reserved), {});
  f.reserved = static_cast<int>(reserved);
}

void OdtWriter::SyncSpan(OdtFlow& f, const CharacterLook& look) {
  if (f.spanOpen ? f.spanLook == look : look.Plain()) return;
  if (f.spanOpen) XmlClose(xml_);
  f.spanOpen = !look.Plain();
  if (f.spanOpen) {
    XmlOpen(xml_, "text:span");
    xml_.out += CharacterStyleOf(styles_, look).tagAttributes;
    f.spanLook = look;
  }
  f.afterChar = false;
}

void OdtWriter::BeforeText(OdtFlow& f) {
  if (!f.written) WriteStartTag(f);
  SyncSpan(f, f.look);
  for (; f.pendingTabs > 0; --f.pendingTabs) WriteTab(f);
}

// The few empty elements of the text go in whole.
void OdtWriter::WriteEmpty(std::string_view element) {
  XmlContentOffset(xml_);
  xml_.out += element;
}

void OdtWriter::WriteTab(OdtFlow& f) {
  WriteEmpty("<text:tab/>");
  if (InTitle(f)) NoteTitle(title_, " ");
  f.hasText = true;
  f.afterChar = false;
  f.blankLast = true;
  f.softHyphenLast = false;
}

// A blank that is not preceded by a character of the same run would be
// dropped by a reader, so it is written as an explicit space.
void OdtWriter::WriteBlank(OdtFlow& f) {
  if (f.afterChar) XmlText(xml_, " ");
  else WriteEmpty("<text:s/>");
  if (InTitle(f)) NoteTitle(title_, " ");
  f.hasText = true;
  f.afterChar = false;
  f.blankLast = true;
  f.softHyphenLast = false;
}

void OdtWriter::WriteChars(OdtFlow& f, std::string_view utf8) {
  XmlText(xml_, utf8);
  if (InTitle(f)) NoteTitle(title_, utf8);
  f.hasText = true;
  f.afterChar = true;
  f.blankLast = false;
  f.softHyphenLast = false;
}

// A run of plain bytes, or a character beyond ASCII, needs no escaping: it
// goes into the XML as it is.
void OdtWriter::WriteRun(OdtFlow& f, std::string_view plain) {
  XmlContentOffset(xml_);
  xml_.out += plain;
  if (InTitle(f)) NoteTitle(title_, plain);
  f.hasText = true;
  f.blankLast = plain.back() == ' ';
  f.afterChar = !f.blankLast;
  f.softHyphenLast = false;
}

// A form feed starts a page: what follows it goes on at the top of the next
// one, in a paragraph of the same margins and spacing. A footnote has no
// page of its own to break.
void OdtWriter::PageBreak(OdtFlow& f) {
  // A footnote has no pages of its own.
  if (&f != &note_) BreakPage(f, [this](OdtFlow& g) { EndParagraph(g); });
}

void OdtWriter::Text(std::string_view bytes) { WritePlain(Flow(), bytes); }

// Control bytes other than the tab have no place in the text and are dropped.
void OdtWriter::WritePlain(OdtFlow& f, std::string_view bytes) {
  if (bytes.empty()) return;
  BeforeText(f);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const bool blankFirst = bytes[i] == ' ' && !f.afterChar;
    const std::size_t j = PlainByte(static_cast<unsigned char>(bytes[i])) && !blankFirst ? RunEnd(bytes, i + 1) : i;
    if (j > i) {
      WriteRun(f, bytes.substr(i, j - i));
      i = j;
      continue;
    }
    if (bytes[i] == ' ') WriteBlank(f);
    else if (bytes[i] == '\t') WriteTab(f);
    else if (EscapedByte(bytes[i])) WriteChars(f, bytes.substr(i, 1));
    ++i;
  }
  FlushIfFull();
}

void OdtWriter::WriteCodePoint(char32_t c) {
  OdtFlow& f = Flow();
  BeforeText(f);
  char utf8[4];
  const std::string_view bytes(utf8, EncodeUtf8(c, utf8));
  // Beyond ASCII, no character needs escaping.
  if (c >= 0x80) WriteRun(f, bytes);
  else WriteChars(f, bytes);
  FlushIfFull();
}

void OdtWriter::Character(char32_t c) { WriteCodePoint(HoldsAsText(c) ? c : U'?'); }

void OdtWriter::Hyphen() { WriteCodePoint(U'-'); }

void OdtWriter::SoftHyphen() {
  WriteCodePoint(kSoftHyphen);
  Flow().softHyphenLast = true;
}
void OdtWriter::HardSpace() { WriteCodePoint(kNoBreakSpace); }

void OdtWriter::LineBreak() {
  OdtFlow& f = Flow();
  if (!LineFlowsOn(f)) return;
  BeforeText(f);
  if (!f.blankLast) WriteBlank(f);
}

// The title's lines are one title; an empty line ends it.
void OdtWriter::ParagraphBreak() {
  OdtFlow& f = Flow();
  if (InTitle(f)) {
    if (f.written || f.reserved >= 0) NoteTitle(title_, " ");
    else inTitle_ = false;
  }
  EndParagraph(f);
}

void OdtWriter::EndParagraph(OdtFlow& f) {
  if (!f.written) WriteStartTag(f);
  if (f.spanOpen) XmlClose(xml_);
  XmlClose(xml_);
  BeginNextParagraph(f);
  FlushIfFull();
}

void OdtWriter::FootnoteBegin() {
  if (inFootnote_) return;
  OdtFlow& m = main_;
  if (m.written) {
    SyncSpan(m, CharacterLook{});
  } else if (!m.heldNote) {
    m.heldNote = true;
    heldAt_ = XmlContentOffset(xml_);
    heldDepth_ = xml_.open.size();
    if (m.markAt < 0) m.markAt = m.position;
    m.tabs = 0;
  }
  m.hasText = true;
  m.afterChar = false;
  m.blankLast = false;
  XmlOpen(xml_, "text:note");
  XmlAttribute(xml_, "text:note-class", "footnote");
  XmlOpen(xml_, "text:note-citation");
  XmlText(xml_, std::to_string(++footnotes_));
  XmlClose(xml_);
  XmlOpen(xml_, "text:note-body");
  note_ = OdtFlow{};
  noteHasParagraph_ = false;
  inFootnote_ = true;
}

void OdtWriter::FootnoteEnd() {
  if (!inFootnote_) return;
  if (note_.written || !noteHasParagraph_) EndParagraph(note_);
  XmlClose(xml_);
  XmlClose(xml_);
  inFootnote_ = false;
  FlushIfFull();
}

void OdtWriter::FlushIfFull() {
  if (Holding()) {
    if (xml_.out.size() - heldAt_ < kHoldLimit) return;
    ReserveStartTag(main_);
  }
  if (xml_.out.size() >= kFlushSize) Flush();
}

void OdtWriter::Flush() {
  if (Holding()) return;
  SpoolText(spool_, xml_.out);
  xml_.out.clear();
}

// content.xml whole: its head, with the automatic styles that the text has
// now named, compressed, and the spooled text after it.
void OdtWriter::WriteContent() {
  FinishSpool(spool_);
  if (spool_.broken) {
    package_.broken = true;
    return;
  }
  const std::string head = ContentHead(styles_);
  const std::uint64_t size = head.size() + spool_.size;
  BeginCompressedPart(package_, "content.xml", size);
  WritePart(package_, CompressHead(head));
  ReadSpool(spool_, [&](std::string_view piece) { WritePart(package_, piece); });
  EndCompressedPart(package_, size, CombinedCrc(head, spool_));
}

void OdtWriter::Complete() {
  // A run that ends before its conversion begins leaves no package at all.
  if (completed_ || !begun_) return;
  completed_ = true;
  FootnoteEnd();
  if (main_.written || main_.heldNote) EndParagraph(main_);
  XmlCloseAll(xml_);
  xml_.out += kContentTail;
  Flush();
  WriteContent();
  WriteWholePart(package_, "styles.xml", StylesXml(styles_));
  const std::string title = TitleWords(title_, kMetaTitleLimit);
  WriteWholePart(package_, "meta.xml", MetaXml(title.empty() ? outlineName_ : title, styles_.language));
  WriteWholePart(package_, "META-INF/manifest.xml", ManifestXml());
  ClosePackage(package_);
}
