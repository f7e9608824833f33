// Turns the outline's events into an OPML outline: a head with the title,
// then one outline element for the title and each heading, nested by
// level. Main text streams out; a section's footnotes wait in a spill file
// until its next heading, where they end its note.
#include "writer/opml/opml_writer.h"

#include <algorithm>
#include <cstddef>

#include "host/output_file.h"
#include "writer/document_title.h"
#include "writer/outline_numbers.h"
#include "writer/utf8.h"
#include "writer/xml_writer.h"

namespace {

// Main text goes to the output buffer in pieces of about this size, so that
// a paragraph of any length passes through bounded memory; the head waits
// this long at most for the end of the title.
constexpr std::size_t kHandOnSize = 64 * 1024;
// An outliner shows the head's title as the file's name: as long as a page's.
constexpr std::size_t kOpmlTitleLimit = 200;

// A line end inside an attribute, which a reader keeps as one.
constexpr std::string_view kLineEnd = "&#10;";

constexpr std::string_view kOutlineStart = "<outline text=\"";
constexpr std::string_view kNoteStart = " _note=\"";

constexpr char32_t kSoftHyphen = 0x00AD;

// The title's words, or the outline's name, or "Outline" where it has none:
// an outliner shows the head's title as the file's name.
std::string TitleOr(const DocumentTitle& title, const std::string& outlineName) {
  std::string words = TitleWords(title, kOpmlTitleLimit);
  if (!words.empty()) return words;
  return outlineName.empty() ? "Outline" : outlineName;
}

}  // namespace

OpmlWriter::OpmlWriter(ByteFile& file, Console& console, std::string_view outlineName)
    : file_(file), console_(console), outlineName_(NameAsUtf8(outlineName)) {
  out_.file = &file;
  // Beside a document that takes its place when whole; one written through
  // is made in the temporary folder, and its notes with it.
  if (file.way == OutputWay::Replace) spill_.folderFd = file.folder;
}

OpmlWriter::~OpmlWriter() { CloseSpill(spill_); }

void OpmlWriter::Begin() {
  BeginOutput(file_);
  begun_ = true;
}

// A heading in a footnote cannot be an outline of its own: its label
// stands in the note's text.
void OpmlWriter::HeadingBegin(const HeadingStart& heading) {
  const auto at = static_cast<std::size_t>(std::clamp(heading.level, 0, kOpmlLevels - 1));
  ++counts_[at];
  std::fill(counts_.begin() + static_cast<std::ptrdiff_t>(at) + 1, counts_.end(), 0);
  const std::string label = NumberLabel(static_cast<int>(at), counts_[at]);
  if (inFootnote_) {
    Text(label);
    Run().blankOwed = true;
    return;
  }
  EndTitle();
  EndSection();
  CloseLevels(static_cast<int>(at));
  levels_.push_back(static_cast<int>(at));
  body_ += kOutlineStart;
  XmlEscape(body_, label);
  sectionOpen_ = true;
  textOpen_ = true;
  titleSection_ = false;
  place_ = OpmlPlace::Heading;
  main_ = OpmlRun{.hasText = true, .blankOwed = true};
  FlushIfFull();
}

void OpmlWriter::OpenTitleOutline() {
  body_ += kOutlineStart;
  sectionOpen_ = true;
  textOpen_ = true;
  titleSection_ = true;
}

void OpmlWriter::BeforeText() {
  if (!inFootnote_) return BeforeMainText();
  if (noteRun_.blankOwed && noteRun_.hasText) notes_ += ' ';
  noteRun_.blankOwed = false;
}

// Text under no title stands in an outline named as the document is.
void OpmlWriter::BeforeMainText() {
  if (place_ == OpmlPlace::Title && !sectionOpen_) OpenTitleOutline();
  if (place_ == OpmlPlace::Note) {
    if (!sectionOpen_) {
      OpenTitleOutline();
      XmlEscape(body_, TitleOr(DocumentTitle{}, outlineName_));
      body_ += '"';
      textOpen_ = false;
    }
    if (!main_.hasText) {
      if (!noteOpen_) body_ += kNoteStart;
      else
        for (int i = 0; i <= emptyLinesOwed_; ++i) body_ += kLineEnd;
      noteOpen_ = true;
      emptyLinesOwed_ = 0;
    }
  }
  if (main_.blankOwed && main_.hasText) {
    body_ += ' ';
    if (place_ == OpmlPlace::Title) NoteTitle(title_, " ");
  }
  main_.blankOwed = false;
  lineWritten_ = true;
}

void OpmlWriter::Put(std::string_view utf8, bool ascii) {
  if (utf8.empty()) return;
  BeforeText();
  if (!inFootnote_ && place_ == OpmlPlace::Title) NoteTitle(title_, utf8, ascii);
  XmlEscape(Out(), utf8);
  OpmlRun& run = Run();
  run.hasText = true;
  run.softHyphenLast = false;
  FlushIfFull();
}

void OpmlWriter::Character(char32_t c) {
  char utf8[4];
  Put(std::string_view(utf8, EncodeUtf8(ShowsCharacter(c) ? c : U'?', utf8)));
}

bool OpmlWriter::ShowsCharacter(char32_t c) const { return HoldsAsText(c); }

void OpmlWriter::SoftHyphen() {
  Character(kSoftHyphen);
  Run().softHyphenLast = true;
}

void OpmlWriter::SignCharacter(Sign sign) { Character(SignCodePoint(sign)); }

// The words of two lines go on with one blank between them, but a word
// broken at a soft hyphen goes on whole.
void OpmlWriter::LineBreak() {
  OpmlRun& run = Run();
  if (run.hasText && !run.softHyphenLast) run.blankOwed = true;
}

// The title's lines are one text; an empty line ends it. A heading's
// paragraph ends its text; the note's paragraphs are its lines, and its
// empty lines are kept where text follows them. A footnote is one line.
void OpmlWriter::ParagraphBreak() {
  if (inFootnote_ || place_ == OpmlPlace::Title) {
    if (!inFootnote_ && !lineWritten_) return EndTitle();
    LineBreak();
    lineWritten_ = false;
    return;
  }
  if (place_ == OpmlPlace::Heading) {
    body_ += '"';
    textOpen_ = false;
    place_ = OpmlPlace::Note;
  } else if (!main_.hasText && noteOpen_) {
    ++emptyLinesOwed_;
  }
  main_ = OpmlRun{};
  lineWritten_ = false;
  FlushIfFull();
}

void OpmlWriter::FootnoteBegin() {
  if (inFootnote_) return;
  ++footnotes_;
  BeforeMainText();
  const std::string number = std::to_string(footnotes_);
  body_ += "[" + number + "]";
  main_.hasText = true;
  main_.softHyphenLast = false;
  notes_ += kLineEnd;
  notes_ += "[" + number + "] ";
  noteRun_ = OpmlRun{};
  inFootnote_ = true;
}

void OpmlWriter::FootnoteEnd() {
  inFootnote_ = false;
  FlushIfFull();
}

void OpmlWriter::EndTitle() {
  if (place_ != OpmlPlace::Title) return;
  if (textOpen_) body_ += '"';
  textOpen_ = false;
  place_ = OpmlPlace::Note;
  main_ = OpmlRun{};
  lineWritten_ = false;
  WriteHead();
}

// The section's start tag ends with its note, its footnotes last.
void OpmlWriter::EndSection() {
  if (!sectionOpen_) return;
  if (textOpen_) body_ += '"';
  textOpen_ = false;
  if (!notes_.empty() || spill_.inFile > 0) WriteNotes();
  else if (noteOpen_) body_ += '"';
  body_ += titleSection_ ? "/>\n" : ">\n";
  sectionOpen_ = false;
  noteOpen_ = false;
  emptyLinesOwed_ = 0;
  ++outlines_;
}

// The first note of a note without text needs no line end before it.
void OpmlWriter::WriteNotes() {
  bool skipLineEnd = !noteOpen_;
  if (!noteOpen_) body_ += kNoteStart;
  const auto put = [&](std::string_view part) {
    if (skipLineEnd) part.remove_prefix(std::min(part.size(), kLineEnd.size()));
    skipLineEnd = false;
    body_ += part;
    if (body_.size() >= kHandOnSize) HandOn();
  };
  DrainSpill(spill_, put);
  put(notes_);
  notes_.clear();
  body_ += '"';
}

void OpmlWriter::CloseLevels(int level) {
  while (!levels_.empty() && levels_.back() >= level) {
    body_ += "</outline>\n";
    levels_.pop_back();
  }
}

void OpmlWriter::WriteHead() {
  if (headOut_) return;
  headOut_ = true;
  std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<opml version=\"2.0\">\n<head>\n<title>";
  XmlEscape(head, TitleOr(title_, outlineName_));
  head += "</title>\n</head>\n<body>\n";
  Append(out_, reinterpret_cast<const std::uint8_t*>(head.data()), head.size());
}

void OpmlWriter::FlushIfFull() {
  if (body_.size() >= kHandOnSize) {
    // A title too long to wait for: the head takes what is known of it.
    WriteHead();
    HandOn();
  }
  if (notes_.size() >= kSpillBlock) SpillNotes();
}

void OpmlWriter::HandOn() { HandOnText(out_, body_); }

void OpmlWriter::SpillNotes() { SpillHeld(spill_, notes_); }

// An OPML body holds one outline at least, even for an empty outline.
void OpmlWriter::Complete() {
  // A run that ends before its conversion begins leaves no document at all.
  if (!begun_) return;
  if (!completed_) {
    completed_ = true;
    inFootnote_ = false;
    EndTitle();
    EndSection();
    CloseLevels(0);
    if (outlines_ == 0) {
      body_ += kOutlineStart;
      XmlEscape(body_, TitleOr(title_, outlineName_));
      body_ += "\"/>\n";
    }
    body_ += "</body>\n</opml>\n";
    HandOn();
  }
  WritePending(out_);
}

void OpmlWriter::CompleteQuietly() {
  try {
    Complete();
  } catch (...) {
    // The exit code already tells of the failure that stopped the outline.
  }
}
