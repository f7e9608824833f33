// Turns the outline's events into WordprocessingML: paragraphs with their
// properties in place, runs for the character looks, footnote marks in the
// body and the footnotes' text in their own part; at the end the parts that
// depend on the whole text: the footnotes, the numbering and the title.
#include "writer/docx/docx_writer.h"

#include "host/console.h"
#include "host/files.h"
#include "host/output_file.h"

namespace {

// The XML is handed on in pieces of about this size, so that a paragraph
// of any length passes through bounded memory.
constexpr std::size_t kFlushSize = 64 * 1024;
// The title's properties take its first bytes, cut at a character.
constexpr std::size_t kTitleLimit = 200;

constexpr char32_t kNoBreakSpace = 0x00A0;

constexpr const char* kNoteMarkStyle = "FootnoteReference";

// Bytes that stand for themselves in the text; a blank is one of them.
bool PlainByte(unsigned char c) { return c >= 0x20 && c < 0x7F; }

void WriteWholePart(ZipPackage& p, const char* name, const std::string& bytes) {
  BeginPart(p, name, true);
  WritePart(p, bytes);
  EndPart(p);
}

}  // namespace

DocxWriter::DocxWriter(ByteFile& file, Console& console) : file_(file), console_(console) {}

DocxWriter::~DocxWriter() {
  DiscardPackage(package_);
  CloseSpool(spool_);
}

void DocxWriter::Begin() {
  BeginOutput(file_);
  begun_ = true;
  OpenPackage(package_, file_);
  WriteWholePart(package_, "[Content_Types].xml", ContentTypesXml());
  WriteWholePart(package_, "_rels/.rels", PackageRelationshipsXml());
  WriteWholePart(package_, "word/_rels/document.xml.rels", DocumentRelationshipsXml());
  WriteWholePart(package_, "word/styles.xml", StylesXml());
  WriteWholePart(package_, "word/settings.xml", SettingsXml());
  OpenSpool(spool_);
  SpoolText(spool_, FootnotesHead());
  BeginPart(package_, "word/document.xml", true);
  StartDocxPart(body_, "w:document");
  XmlOpen(body_, "w:body");
}

void DocxWriter::HeadingBegin(const HeadingStart& heading) {
  DocxFlow& f = Flow();
  if (&f == &main_) inTitle_ = false;
  if (heading.protect) f.keepTogether = true;
  PlaceHeading(f, heading, [&] {
    if (f.written) EndBeforeHeading(f, [this](DocxFlow& g) { EndParagraph(g); });
  });
}

DocxShape DocxWriter::ShapeOf(const DocxFlow& f) const {
  DocxShape shape;
  static_cast<ParagraphPlace&>(shape) = PlaceOf(f, f);
  shape.headingLevel = f.level >= 0 ? f.level + 1 : 0;
  shape.footnote = &f == &note_;
  shape.breakBefore = f.breakBefore;
  return shape;
}

void DocxWriter::WriteNoteMark(XmlWriter& x, const char* element, std::int64_t note) {
  XmlOpen(x, "w:r");
  XmlOpen(x, "w:rPr");
  XmlOpen(x, "w:rStyle");
  XmlAttribute(x, "w:val", kNoteMarkStyle);
  XmlClose(x);
  XmlClose(x);
  XmlOpen(x, element);
  if (note > 0) XmlAttribute(x, "w:id", std::to_string(note));
  XmlClose(x);
  XmlClose(x);
}

void DocxWriter::WriteStartTag(DocxFlow& f) {
  XmlWriter& x = Out(f);
  const DocxShape shape = ShapeOf(f);
  XmlOpen(x, "w:p");
  AppendParagraphProperties(x, shape);
  if (shape.headingLevel > 0 && !shape.footnote) {
    auto& first = headingPlaces_[static_cast<std::size_t>(shape.headingLevel - 1)];
    if (!first) first = shape;
  }
  if (&f == &note_ && !noteHasParagraph_) WriteNoteMark(x, "w:footnoteRef", 0);
  for (int i = 0; i < f.heldNotes; ++i) WriteNoteMark(x, "w:footnoteReference", f.firstHeldNote + i);
  // A footnote at the start stands where the first line starts; the text
  // after it goes on at the indent, as after a number.
  const bool noteBeforeIndent = f.heldNotes > 0 && shape.headingLevel == 0 && f.left > f.markAt;
  f.pendingTabs = f.tabs + (noteBeforeIndent ? 1 : 0);
  f.heldNotes = 0;
  f.written = true;
  if (&f == &note_) noteHasParagraph_ = true;
}

void DocxWriter::OpenRun(DocxFlow& f) {
  if (f.runOpen && f.runLook == f.look) return;
  CloseRun(f);
  XmlWriter& x = Out(f);
  XmlOpen(x, "w:r");
  AppendRunProperties(x, f.look);
  f.runOpen = true;
  f.runLook = f.look;
}

void DocxWriter::OpenText(DocxFlow& f) {
  OpenRun(f);
  if (f.textOpen) return;
  XmlWriter& x = Out(f);
  XmlOpen(x, "w:t");
  XmlAttribute(x, "xml:space", "preserve");
  f.textOpen = true;
}

void DocxWriter::CloseText(DocxFlow& f) {
  if (!f.textOpen) return;
  XmlClose(Out(f));
  f.textOpen = false;
}

void DocxWriter::CloseRun(DocxFlow& f) {
  CloseText(f);
  if (!f.runOpen) return;
  XmlClose(Out(f));
  f.runOpen = false;
}

void DocxWriter::BeforeText(DocxFlow& f) {
  if (!f.written) WriteStartTag(f);
  for (; f.pendingTabs > 0; --f.pendingTabs) WriteTab(f);
}

void DocxWriter::WriteTab(DocxFlow& f) {
  CloseText(f);
  OpenRun(f);
  XmlEmpty(Out(f), "w:tab");
  f.hasText = true;
  f.blankLast = true;
  f.softHyphenLast = false;
  if (InTitle(f)) NoteTitle(" ");
}

void DocxWriter::WriteChars(DocxFlow& f, std::string_view utf8) {
  OpenText(f);
  XmlText(Out(f), utf8);
  f.hasText = true;
  f.blankLast = utf8.back() == ' ';
  f.softHyphenLast = false;
  if (InTitle(f)) NoteTitle(utf8);
}

// Control bytes other than the tab have no place in the text and are dropped.
void DocxWriter::Text(std::string_view bytes) {
  if (bytes.empty()) return;
  DocxFlow& f = Flow();
  BeforeText(f);
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t j = i;
    while (j < bytes.size() && PlainByte(static_cast<unsigned char>(bytes[j]))) ++j;
    if (j > i) {
      WriteChars(f, bytes.substr(i, j - i));
      i = j;
      continue;
    }
    if (bytes[i] == '\t') WriteTab(f);
    ++i;
  }
  FlushIfFull();
}

void DocxWriter::WriteCodePoint(char32_t c) {
  DocxFlow& f = Flow();
  BeforeText(f);
  std::string utf8;
  AppendUtf8(utf8, c);
  WriteChars(f, utf8);
  FlushIfFull();
}

void DocxWriter::Character(char32_t c) { WriteCodePoint(HoldsAsText(c) ? c : U'?'); }

void DocxWriter::SoftHyphen() {
  DocxFlow& f = Flow();
  BeforeText(f);
  CloseText(f);
  OpenRun(f);
  XmlEmpty(Out(f), "w:softHyphen");
  f.hasText = true;
  f.blankLast = false;
  f.softHyphenLast = true;
}

void DocxWriter::HardSpace() {
  WriteCodePoint(kNoBreakSpace);
  Flow().blankLast = false;
}


void DocxWriter::LineBreak() {
  DocxFlow& f = Flow();
  if (!LineFlowsOn(f)) return;
  BeforeText(f);
  if (!f.blankLast) WriteChars(f, " ");
}

// An empty line ends the title.
void DocxWriter::ParagraphBreak() {
  DocxFlow& f = Flow();
  if (InTitle(f)) {
    if (!f.written && f.heldNotes == 0 && !title_.empty()) inTitle_ = false;
    else NoteTitle(" ");
  }
  EndParagraph(f);
}

// A form feed starts a page: what follows it goes on at the top of the next
// one, in a paragraph of the same margins and spacing. A footnote has no
// page of its own to break.
void DocxWriter::PageBreak() {
  DocxFlow& f = Flow();
  // A footnote has no pages of its own.
  if (&f != &note_) BreakPage(f, [this](DocxFlow& g) { EndParagraph(g); });
}

void DocxWriter::EndParagraph(DocxFlow& f) {
  if (!f.written) WriteStartTag(f);
  CloseRun(f);
  XmlClose(Out(f));
  BeginNextParagraph(f);
  FlushIfFull();
}

void DocxWriter::FootnoteBegin() {
  if (inFootnote_) return;
  DocxFlow& m = main_;
  ++footnotes_;
  if (m.written) {
    CloseRun(m);
    WriteNoteMark(body_, "w:footnoteReference", footnotes_);
  } else {
    if (m.heldNotes++ == 0) m.firstHeldNote = footnotes_;
    if (m.markAt < 0) m.markAt = m.position;
    m.tabs = 0;
  }
  m.hasText = true;
  m.blankLast = false;
  XmlOpen(notes_, "w:footnote");
  XmlAttribute(notes_, "w:id", std::to_string(footnotes_));
  note_ = DocxFlow{};
  noteHasParagraph_ = false;
  inFootnote_ = true;
}

void DocxWriter::FootnoteEnd() {
  if (!inFootnote_) return;
  if (note_.written || !noteHasParagraph_) EndParagraph(note_);
  XmlClose(notes_);
  inFootnote_ = false;
  FlushIfFull();
}

void DocxWriter::NoteTitle(std::string_view utf8) {
  if (title_.size() >= 4 * kTitleLimit) return;
  title_ += utf8;
}

// The title's words with one blank between them, cut at a character.
std::string DocxWriter::TitleText() const {
  std::string title;
  for (char c : title_) {
    if (c != ' ' || (!title.empty() && title.back() != ' ')) title += c;
  }
  if (!title.empty() && title.back() == ' ') title.pop_back();
  if (title.size() > kTitleLimit) {
    std::size_t cut = kTitleLimit;
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) >> 6) == 2) --cut;
    title.resize(cut);
  }
  return title;
}

void DocxWriter::FlushIfFull() {
  if (body_.out.size() >= kFlushSize) {
    WritePart(package_, body_.out);
    body_.out.clear();
  }
  if (notes_.out.size() >= kFlushSize) {
    SpoolText(spool_, notes_.out);
    notes_.out.clear();
  }
}

void DocxWriter::WriteFootnotes() {
  XmlCloseAll(notes_);
  notes_.out += "</w:footnotes>";
  SpoolText(spool_, notes_.out);
  notes_.out.clear();
  FinishSpool(spool_);
  if (spool_.broken) {
    package_.broken = true;
    return;
  }
  BeginCompressedPart(package_, "word/footnotes.xml", spool_.size);
  ReadSpool(spool_, [&](std::string_view piece) { WritePart(package_, piece); });
  EndCompressedPart(package_, spool_.size, spool_.crc);
}

void DocxWriter::Complete() {
  // A run that ends before its conversion begins leaves no package at all.
  if (completed_ || !begun_) return;
  completed_ = true;
  FootnoteEnd();
  if (main_.written || main_.heldNotes > 0) EndParagraph(main_);
  AppendSection(body_);
  XmlCloseAll(body_);
  WritePart(package_, body_.out);
  body_.out.clear();
  EndPart(package_);
  WriteFootnotes();
  WriteWholePart(package_, "word/numbering.xml", NumberingXml(headingPlaces_));
  WriteWholePart(package_, "docProps/core.xml", CorePropertiesXml(TitleText()));
  ClosePackage(package_);
}
