// Turns the outline's events into the page: a header with the title,
// headings and paragraphs with classes for their place, look elements for
// the marks, footnote marks that link to a list of the notes at the end.
// Main text streams out; the notes wait in a spill file until the end.
#include "writer/html/html_writer.h"

#include <array>
#include <cstring>

#include "host/console.h"
#include "host/files.h"
#include "host/output_file.h"
#include "text/cp437_unicode.h"
#include "text/utf8_cp437.h"
#include "writer/html/html_looks.h"
#include "writer/html/html_text.h"
#include "writer/utf8.h"

namespace {

// The title element takes the title's first bytes, cut at a character.
constexpr std::size_t kTitleLimit = 200;

// A back link's arrow, followed by the selector that asks for it as text
// rather than as a coloured picture.
constexpr std::string_view kBackArrow = "\xE2\x86\xA9\xEF\xB8\x8E";

constexpr std::string_view kItemEnd = "</li>\n";

constexpr std::array<std::string_view, 5> kHeadingEnds = {"</h2>\n", "</h3>\n", "</h4>\n", "</h5>\n", "</h6>\n"};
constexpr int kDeepestHeadingElement = 6;

// The next paragraph goes where the flow's markup goes.
void ResetParagraph(HtmlFlow& f) {
  Markup* out = f.out;
  BeginNextParagraph(f);
  f.out = out;
}

}  // namespace

HtmlWriter::HtmlWriter(ByteFile& file, Console& console, std::string_view outlineName, std::string_view language)
    : file_(file), console_(console), outlineName_(NameAsUtf8(outlineName)), language_(language) {
  out_.file = &file;
  main_.out = &page_;
  note_.out = &notes_;
  // Beside a document that takes its place when whole; one written through
  // is made in the temporary folder, and its notes with it.
  if (file.way == OutputWay::Replace) spill_.folderFd = file.folder;
}

HtmlWriter::~HtmlWriter() { CloseSpill(spill_); }

void HtmlWriter::Begin() {
  BeginOutput(file_);
  begun_ = true;
}

// A tab owed ends the quick way for text until it is written.
void HtmlWriter::HeadingBegin(const HeadingStart& heading) {
  HtmlFlow& f = Flow();
  if (heading.protect) f.keepTogether = true;
  const bool owed = PlaceHeading(f, heading, [&] {
    if (InHeader(f)) EndHeader();
    if (f.written) {
      // The tabs owed lead up to the number.
      const int tabs = f.pendingTabs;
      EndParagraph(f);
      f.position = tabs;
    }
    f.heading = CountHeading(numbers_, heading.level);
  });
  if (owed) f.ready = false;
}

void HtmlWriter::ParagraphBegin(const ParagraphLook& look) {
  HtmlFlow& f = Flow();
  if (PlaceParagraph(f, look)) f.ready = false;
}

void HtmlWriter::WriteStartTag(HtmlFlow& f) {
  const ParagraphPlace place = PlaceOf(f, f);
  // A footnote at the start stands where the first line starts; the text
  // after it goes on at the indent, as after a number.
  const bool noteBeforeIndent = f.heldMarks > 0 && f.level < 0 && f.left > f.markAt;
  if (InHeader(f)) WriteHeaderStart(f, place);
  else WriteParagraphStart(f, place);
  WriteHeldMarks(f);
  f.pendingTabs = f.tabs + (noteBeforeIndent ? 1 : 0);
  f.written = true;
}

// The title's lines are one heading; each line after the first begins with
// a line break.
void HtmlWriter::WriteHeaderStart(HtmlFlow&, const ParagraphPlace& place) {
  if (headerOpen_) {
    page_ += "<br>";
    NoteTitle(" ");
    return;
  }
  headerOpen_ = true;
  const std::string classes = PlaceClasses(place);
  page_ += classes.empty() ? std::string("<header><h1>") : "<header><h1 class=\"" + classes + "\">";
}

void HtmlWriter::WriteParagraphStart(HtmlFlow& f, const ParagraphPlace& place) {
  Markup& out = Out(f);
  if (&f == &note_) {
    CloseNoteParagraph();
    noteHasParagraph_ = true;
  }
  const int rank = f.level + 2;
  if (f.level < 0) {
    out += "<p";
    f.endTag = "</p>\n";
  } else if (rank <= kDeepestHeadingElement) {
    out += "<h";
    out.PutNumber(rank);
    out += " id=\"";
    out += f.heading.id;
    out += '"';
    f.endTag = kHeadingEnds[static_cast<std::size_t>(rank - 2)];
  } else {
    out += "<div role=\"heading\" aria-level=\"";
    out.PutNumber(rank);
    out += "\" id=\"";
    out += f.heading.id;
    out += '"';
    f.endTag = "</div>\n";
  }
  // Paragraphs mostly keep the place of the one before.
  if (!(place == lastPlace_)) {
    lastPlace_ = place;
    lastClasses_ = PlaceClasses(place);
  }
  if (!lastClasses_.empty()) {
    out += " class=\"";
    out += lastClasses_;
    out += '"';
  }
  out += '>';
  if (f.level < 0) return;
  out += "<span class=\"n\">";
  out += f.heading.label;
  out += "</span>\t";
  Wrote(f, true);
}

void HtmlWriter::WriteMark(Markup& out, int note) {
  out += "<sup><a href=\"#n";
  out.PutNumber(note);
  out += "\" id=\"m";
  out.PutNumber(note);
  out += "\">";
  out.PutNumber(note);
  out += "</a></sup>";
}

// The footnotes that began the paragraph are the last ones opened.
void HtmlWriter::WriteHeldMarks(HtmlFlow& f) {
  if (f.heldMarks == 0) return;
  for (int note = footnotes_ - f.heldMarks + 1; note <= footnotes_; ++note) WriteMark(Out(f), note);
  f.heldMarks = 0;
  Wrote(f, false);
}

void HtmlWriter::BeforeTextWhenOwed(HtmlFlow& f) {
  if (!f.written) WriteStartTag(f);
  SyncLook(f, f.look);
  f.ready = !InHeader(f);
  if (f.pendingTabs == 0) return;
  for (int i = 0; i < f.pendingTabs; ++i) Out(f) += '\t';
  if (InHeader(f)) NoteTitle(" ");
  f.pendingTabs = 0;
  Wrote(f, true);
}

void HtmlWriter::Wrote(HtmlFlow& f, bool blank) {
  f.hasText = true;
  f.blankLast = blank;
  f.softHyphenLast = false;
}

// Most pieces are plain and go straight on, after the elements of a change
// of look: they are checked as they are copied into room made beforehand.
void HtmlWriter::Text(std::string_view bytes) {
  HtmlFlow& f = Flow();
  Markup* out = f.ready && !bytes.empty() ? StraightOut(f, bytes.size()) : nullptr;
  if (out == nullptr || !CopyIfPlain(out->End(), bytes.data(), bytes.size())) return TextWhenOwed(f, bytes);
  out->used += bytes.size();
  Wrote(f, bytes.back() == ' ');
  FlushIfFull();
}

void HtmlWriter::TextWhenOwed(HtmlFlow& f, std::string_view bytes) {
  if (bytes.empty()) return;
  BeforeText(f);
  if (const char last = AppendHtmlTextQuickly(Out(f), bytes)) Wrote(f, last == ' ' || last == '\t');
  if (InHeader(f)) NoteTitle(bytes, true);
  FlushIfFull();
}

void HtmlWriter::WriteCodePoint(char32_t c) {
  if (c == 0) return;
  HtmlFlow& f = Flow();
  Markup* out = StraightOut(f, 4);
  if (out == nullptr) return WriteCodePointWhenOwed(f, c);
  out->used += EncodeUtf8(c, out->End());
  Wrote(f, false);
  FlushIfFull();
}

void HtmlWriter::WriteCodePointWhenOwed(HtmlFlow& f, char32_t c) {
  BeforeText(f);
  char utf8[4];
  const std::string_view character(utf8, EncodeUtf8(c, utf8));
  Out(f) += character;
  Wrote(f, false);
  if (InHeader(f)) NoteTitle(character);
  FlushIfFull();
}

void HtmlWriter::WriteEntity(std::string_view entity, char titleChar) {
  HtmlFlow& f = Flow();
  BeforeText(f);
  Out(f) += entity;
  Wrote(f, false);
  if (InHeader(f) && titleChar != 0) NoteTitle(std::string_view(&titleChar, 1));
  FlushIfFull();
}

void HtmlWriter::SoftHyphen() {
  WriteEntity("&shy;", 0);
  Flow().softHyphenLast = true;
}

void HtmlWriter::Character(char32_t c) { WriteCodePoint(HoldsAsText(c) ? c : U'?'); }

void HtmlWriter::SignCharacter(Sign sign) {
  WriteCodePoint(SignCodePoint(sign));
}

void HtmlWriter::AttributeOn(Attribute attribute) { Flow().look |= attribute == Attribute::Underline ? kUnderline : kBold; }

void HtmlWriter::AttributeOff(Attribute attribute) {
  Flow().look &= static_cast<std::uint8_t>(~(attribute == Attribute::Underline ? kUnderline : kBold));
}

// What opens or closes is the look of the text being written.
void HtmlWriter::Script(ScriptMark mark) {
  std::uint8_t& look = Flow().look;
  switch (StepScript(script_, mark, console_)) {
    case ScriptStep::SuperscriptOn: look |= kSuperscript; break;
    case ScriptStep::SubscriptOn: look |= kSubscript; break;
    case ScriptStep::SuperscriptOff: look &= static_cast<std::uint8_t>(~kSuperscript); break;
    case ScriptStep::SubscriptOff: look &= static_cast<std::uint8_t>(~kSubscript); break;
    case ScriptStep::Dropped: break;
  }
}

// The words of two lines flow on with one blank between them, but a word
// broken at a soft hyphen goes on whole; the title keeps its lines.
void HtmlWriter::LineBreak() {
  HtmlFlow& f = Flow();
  if (!f.written || !f.hasText) return;
  BeforeText(f);
  if (InHeader(f)) {
    page_ += "<br>";
    NoteTitle(" ");
    Wrote(f, true);
  } else if (!f.blankLast && !f.softHyphenLast) {
    Out(f) += ' ';
    Wrote(f, true);
  }
}

// An empty line ends the title; it is kept, as every empty line is.
void HtmlWriter::ParagraphBreak() {
  HtmlFlow& f = Flow();
  if (InHeader(f)) {
    if (f.written || f.heldMarks > 0) {
      EndHeaderLine(f);
      return;
    }
    EndHeader();
  }
  EndParagraph(f);
}

// An empty paragraph holds a line break, so that it keeps a line's height.
void HtmlWriter::EndParagraph(HtmlFlow& f) {
  if (!f.written) WriteStartTag(f);
  Markup& out = Out(f);
  if (!f.hasText) out += "<br>";
  SyncLook(f, 0);
  if (&f == &note_) noteCloseOwed_ = f.endTag;
  else out += f.endTag;
  ResetParagraph(f);
  FlushIfFull();
}

void HtmlWriter::EndHeaderLine(HtmlFlow& f) {
  if (!f.written) WriteStartTag(f);
  SyncLook(f, 0);
  ResetParagraph(f);
  FlushIfFull();
}

void HtmlWriter::EndHeader() {
  if (!inHeader_) return;
  if (main_.written) EndHeaderLine(main_);
  inHeader_ = false;
  if (headerOpen_) page_ += "</h1></header>\n";
  page_ += "<main>\n";
  WriteHead();
}

void HtmlWriter::CloseNoteParagraph() {
  if (noteCloseOwed_.empty()) return;
  notes_ += noteCloseOwed_;
  noteCloseOwed_ = {};
}

void HtmlWriter::FootnoteBegin() {
  if (InFootnote()) return;
  HtmlFlow& m = main_;
  ++footnotes_;
  if (m.written) {
    SyncLook(m, 0);
    WriteMark(Out(m), footnotes_);
    Wrote(m, false);
  } else {
    if (m.heldMarks == 0) {
      if (m.markAt < 0) m.markAt = m.position;
      m.tabs = 0;
    }
    ++m.heldMarks;
  }
  noteNumber_ = footnotes_;
  notes_ += "<li id=\"n";
  notes_.PutNumber(noteNumber_);
  notes_ += "\">";
  note_ = HtmlFlow{};
  note_.out = &notes_;
  noteHasParagraph_ = false;
  noteCloseOwed_ = {};
  flow_ = &note_;
}

// The link back to the mark ends the note's last paragraph, or makes one.
void HtmlWriter::FootnoteEnd() {
  if (!InFootnote()) return;
  if (note_.written) EndParagraph(note_);
  Markup& out = notes_;
  if (!noteHasParagraph_) {
    out += "<p>";
    noteCloseOwed_ = "</p>\n";
  }
  out += " <a href=\"#m";
  out.PutNumber(noteNumber_);
  out += "\">";
  out += kBackArrow;
  out += "</a>";
  CloseNoteParagraph();
  out += kItemEnd;
  flow_ = &main_;
  FlushIfFull();
}

void HtmlWriter::NoteTitle(std::string_view utf8, bool ascii) { ::NoteTitle(title_, utf8, ascii); }

// A page's title must not be empty, even for an outline without a name.
std::string HtmlWriter::TitleText() const {
  std::string title = TitleWords(title_, kTitleLimit);
  if (title.empty()) return outlineName_.empty() ? "Outline" : outlineName_;
  return title;
}

void HtmlWriter::WriteHead() {
  if (headOut_) return;
  headOut_ = true;
  const std::string head = PageHead(TitleText(), language_);
  Append(out_, reinterpret_cast<const std::uint8_t*>(head.data()), head.size());
}

void HtmlWriter::FlushWhenFull() {
  if (page_.size() >= kHandOnSize) {
    // A title too long to wait for: the head takes what is known of it.
    WriteHead();
    HandOn();
  }
  if (notes_.size() >= kSpillBlock) SpillNotes();
}

// What reached the file leaves memory, so that after a write that failed
// part way the file and memory still hold every note once.
void HtmlWriter::SpillNotes() {
  const std::uint64_t before = spill_.inFile;
  try {
    SpillBytes(spill_, notes_.View());
  } catch (...) {
    const auto moved = static_cast<std::size_t>(spill_.inFile - before);
    std::memmove(notes_.bytes.data(), notes_.bytes.data() + moved, notes_.used - moved);
    notes_.used -= moved;
    throw;
  }
  notes_.clear();
}

void HtmlWriter::HandOn() {
  Append(out_, reinterpret_cast<const std::uint8_t*>(page_.bytes.data()), page_.size());
  page_.clear();
  FlushAtParagraphEnd(out_);
}

// Main text is closed first; the notes come back from the spill, and the
// page's end follows them even when they could not all be read back.
void HtmlWriter::Complete() {
  // A run that ends before its conversion begins leaves no page at all.
  if (!begun_) return;
  if (!completed_) {
    completed_ = true;
    CloseMain();
    try {
      HandOnNotes();
    } catch (...) {
      EndPage();
      throw;
    }
    EndPage();
  }
  WritePending(out_);
}

void HtmlWriter::CloseMain() {
  FootnoteEnd();
  EndHeader();
  if (main_.written || main_.heldMarks > 0) EndParagraph(main_);
  page_ += "</main>\n";
  if (footnotes_ > 0) page_ += "<footer>\n<ol>\n";
  HandOn();
}

namespace {

// How much of bytes the notes can go on with: up to the end of its last
// whole list item, or all of it once it is too long to wait for one. Line
// ends in the notes are those of items and paragraphs only, so the search
// goes back from one line end to the one before.
std::size_t WholeItems(std::string_view bytes) {
  for (std::size_t end = bytes.size(); end > 0;) {
    const void* found = memrchr(bytes.data(), '\n', end);
    if (!found) break;
    const auto after = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) + 1;
    if (after >= kItemEnd.size() && bytes.substr(after - kItemEnd.size(), kItemEnd.size()) == kItemEnd) return after;
    end = after - 1;
  }
  return bytes.size() > kSpillBlock ? bytes.size() : 0;
}

}  // namespace

// The notes go on a whole list item at a time where one fits in memory, so
// that a read that fails part way leaves the list well formed.
void HtmlWriter::HandOnNotes() {
  std::string items;
  DrainSpill(spill_, [&](std::string_view part) {
    if (items.empty()) {
      const std::size_t whole = WholeItems(part);
      Append(out_, reinterpret_cast<const std::uint8_t*>(part.data()), whole);
      items.assign(part.substr(whole));
      return;
    }
    items.append(part);
    const std::size_t whole = WholeItems(items);
    Append(out_, reinterpret_cast<const std::uint8_t*>(items.data()), whole);
    items.erase(0, whole);
  });
  items.append(notes_.View());
  notes_.clear();
  Append(out_, reinterpret_cast<const std::uint8_t*>(items.data()), items.size());
}

void HtmlWriter::EndPage() {
  if (footnotes_ > 0) page_ += "</ol>\n</footer>\n";
  page_ += kPageEnd;
  HandOn();
}

void HtmlWriter::CompleteQuietly() {
  try {
    Complete();
  } catch (...) {
    // The exit code already tells of the failure that stopped the page.
  }
}
