// Turns the outline's events into Markdown: blocks begin at their first
// character, so that empty paragraphs leave nothing; every character that
// Markdown would read as syntax is escaped; spans open and close right
// beside the characters they cover. Main text streams out; the notes wait
// in a spill file until the end.
#include "writer/md/md_writer.h"

#include <algorithm>

#include "host/files.h"
#include "host/output_file.h"
#include "writer/md/md_text.h"
#include "writer/outline_numbers.h"
#include "writer/utf8.h"

namespace {

constexpr std::array<std::string_view, kMdLooks> kOpenTags = {"<u>", "<sup>", "<sub>", "**"};
constexpr std::array<std::string_view, kMdLooks> kCloseTags = {"</u>", "</sup>", "</sub>", "**"};
constexpr int kBoldIndex = 3;
constexpr int kDeepestAtxLevel = 6;
// Stands between "**" and a character it would not flank by CommonMark's
// rules; it shows nothing.
constexpr std::string_view kFlankingBreak = "<!-- -->";
// A note's paragraphs and lines after its first are indented under it.
constexpr std::string_view kNoteIndent = "    ";
constexpr std::string_view kHardSpace = "\u00A0";

constexpr bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u00A0'; }

// A closing "**" after prev and before next ends a span.
bool RightFlanking(char32_t prev, char32_t next) {
  return !IsBlank(prev) && (!FlanksAsPunctuation(prev) || IsBlank(next) || FlanksAsPunctuation(next));
}

bool LeftFlanking(char32_t prev, char32_t next) {
  return !IsBlank(next) && (!FlanksAsPunctuation(next) || IsBlank(prev) || FlanksAsPunctuation(prev));
}

// Only the hard spaces of held blanks, for a line's start and end.
std::string HardSpacesOf(std::string_view held) {
  std::string hard;
  for (std::size_t at = held.find(kHardSpace); at != std::string_view::npos; at = held.find(kHardSpace, at + 1))
    hard += kHardSpace;
  return hard;
}

// Where the next block of a flow begins afresh; the outline's look goes on.
void ResetFlow(MdFlow& f) {
  MdFlow next;
  next.out = f.out;
  next.look = f.look;
  f = next;
}

}  // namespace

MdWriter::MdWriter(ByteFile& file, Console& console) : file_(file), console_(console) {
  out_.file = &file;
  mainFlow_.out = &main_;
  note_.out = &notes_;
  // Beside a document that takes its place when whole; one written through
  // is made in the temporary folder, and its notes with it.
  if (file.way == OutputWay::Replace) spill_.folderFd = file.folder;
}

MdWriter::~MdWriter() { CloseSpill(spill_); }

void MdWriter::Begin() {
  BeginOutput(file_);
  begun_ = true;
}

void MdWriter::Put(MdFlow& f, std::string_view bytes, char32_t last) {
  *f.out += bytes;
  f.last = last;
}

// A paragraph of main text needs no prefix; one of a note after its first
// is indented under it, and the title is the document's one "#" heading.
void MdWriter::OpenBlock(MdFlow& f) {
  if (f.open) return;
  f.open = true;
  f.lineStart = true;
  if (&f == &note_) Put(f, kNoteIndent, U' ');
  if (&f == &mainFlow_ && inTitle_) {
    Put(f, "# ", U' ');
    f.oneLine = true;
    f.lineStart = false;
  }
}

void MdWriter::WriteHeld(MdFlow& f, bool plainBlanks) {
  if (f.held.empty()) return;
  const std::string blanks = plainBlanks ? f.held : HardSpacesOf(f.held);
  f.held.clear();
  if (blanks.empty()) return;
  Put(f, blanks, U' ');
  f.lineStart = false;
  f.numberStart = false;
}

void MdWriter::CloseSpan(MdFlow& f, int look, char32_t next) {
  Put(f, kCloseTags[static_cast<std::size_t>(look)], U'*');
  if (look == kBoldIndex && !RightFlanking(f.last, next)) Put(f, kFlankingBreak, U'>');
  else if (look != kBoldIndex) f.last = U'>';
}

void MdWriter::OpenSpan(MdFlow& f, int look, char32_t next) {
  if (look == kBoldIndex && !LeftFlanking(f.last, next)) Put(f, kFlankingBreak, U'>');
  Put(f, kOpenTags[static_cast<std::size_t>(look)], look == kBoldIndex ? U'*' : U'>');
  f.lineStart = false;
}

// The spans nest in a fixed order: from the outermost that changes, those
// open close, the held blanks go out between, and those wanted open.
void MdWriter::SyncSpans(MdFlow& f, std::uint8_t wanted, char32_t next) {
  int first = 0;
  while (first < kMdLooks && ((f.openLook ^ wanted) & (1 << first)) == 0) ++first;
  if (first == kMdLooks) return WriteHeld(f, !f.lineStart);
  for (int look = kMdLooks - 1; look >= first; --look) {
    if ((f.openLook & (1 << look)) == 0) continue;
    // What follows the closing tag: an outer one's close, a blank, an outer
    // one's opening, or text.
    const int outer = ((1 << look) - 1) & ~((1 << first) - 1);
    const bool tagFollows = (f.openLook & outer) != 0 || (f.held.empty() && (wanted & outer) != 0);
    CloseSpan(f, look, tagFollows ? U'<' : !f.held.empty() ? U' ' : next);
  }
  WriteHeld(f, !f.lineStart);
  for (int look = first; look < kMdLooks; ++look)
    if ((wanted & (1 << look)) != 0) OpenSpan(f, look, look == kBoldIndex ? next : U'<');
  f.openLook = wanted;
}

void MdWriter::BeforeCharacter(MdFlow& f, char32_t next) {
  OpenBlock(f);
  if (f.breakOwed) {
    f.breakOwed = false;
    *f.out += '\n';
    if (&f == &note_) *f.out += kNoteIndent;
    f.last = U'\n';
    f.lineStart = true;
    f.numberStart = false;
    f.held.clear();
  }
  if (f.joinOwed) {
    f.joinOwed = false;
    f.held = HardSpacesOf(f.held);
  }
  const auto wanted = static_cast<std::uint8_t>(f.look | (f.strong ? kMdBold : 0));
  if (f.openLook != wanted) SyncSpans(f, wanted, next);
  else WriteHeld(f, !f.lineStart);
  f.hasText = true;
  if (&f == &mainFlow_) titleLineHasText_ = true;
  else noteHasText_ = true;
}

void MdWriter::WriteCharacter(MdFlow& f, char32_t c) {
  if (c >= 0x80) {
    BeforeCharacter(f, c);
    std::string utf8;
    AppendUtf8(utf8, c);
    Put(f, utf8, c);
    f.lineStart = f.numberStart = f.afterMark = false;
  } else {
    const char ascii = static_cast<char>(c);
    BeforeCharacter(f, c);
    const bool escaped = EscapedAnywhere(ascii) || (f.lineStart && EscapedAtLineStart(ascii)) ||
                         (f.numberStart && EndsListNumber(ascii)) || (ascii == ':' && f.afterMark);
    // A colon right before a name's character could open an emoji's short
    // name (":smile:"), which pandoc's GitHub Markdown shows as the emoji.
    if (f.colonAt != std::string::npos && f.colonAt + 1 == f.out->size() && StartsEmojiName(c))
      f.out->insert(f.colonAt, 1, '\\');
    f.colonAt = ascii == ':' && !escaped ? f.out->size() : std::string::npos;
    const bool digit = IsAsciiDigit(c);
    f.numberStart = digit && (f.lineStart || f.numberStart);
    if (escaped) *f.out += '\\';
    Put(f, std::string_view(&ascii, 1), c);
    f.lineStart = f.afterMark = false;
  }
  HandOnWhenFull();
}

// Inside a line whose spans are as asked, with nothing held or owed, a run
// of characters that mean nothing to Markdown goes straight on.
bool MdWriter::StraightOn(const MdFlow& f) const {
  const auto wanted = static_cast<std::uint8_t>(f.look | (f.strong ? kMdBold : 0));
  return f.hasText && !f.lineStart && !f.numberStart && !f.afterMark && !f.breakOwed && f.held.empty() &&
         f.openLook == wanted && (f.colonAt == std::string::npos || f.colonAt + 1 != f.out->size());
}

// Blanks and tabs are held until the next character; other control bytes
// show nothing.
void MdWriter::Text(std::string_view bytes) {
  MdFlow& f = Flow();
  for (std::size_t at = 0; at < bytes.size();) {
    if (StraightOn(f)) {
      std::size_t end = at;
      while (end < bytes.size() && IsPlain(bytes[end])) ++end;
      if (end > at) {
        f.out->append(bytes.data() + at, end - at);
        f.last = static_cast<unsigned char>(bytes[end - 1]);
        at = end;
        HandOnWhenFull();
        continue;
      }
    }
    const char byte = bytes[at++];
    if (byte == ' ' || byte == '\t') Hold(f, byte);
    else if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) WriteCharacter(f, static_cast<unsigned char>(byte));
  }
}

void MdWriter::Script(ScriptMark mark) {
  std::uint8_t& look = Flow().look;
  switch (StepScript(script_, mark, console_)) {
    case ScriptStep::SuperscriptOn: look |= kMdSuperscript; break;
    case ScriptStep::SubscriptOn: look |= kMdSubscript; break;
    case ScriptStep::SuperscriptOff: look &= static_cast<std::uint8_t>(~kMdSuperscript); break;
    case ScriptStep::SubscriptOff: look &= static_cast<std::uint8_t>(~kMdSubscript); break;
    case ScriptStep::Dropped: break;
  }
}

// A heading's or the title's lines are one line; a paragraph keeps its
// lines, but a word broken at a soft hyphen goes on whole.
void MdWriter::LineBreak() {
  MdFlow& f = Flow();
  if (!f.hasText) return;
  if (f.oneLine || f.strong) {
    f.held += ' ';
    return;
  }
  WriteHeld(f, false);
  if (f.last == kSoftHyphen) {
    f.joinOwed = true;
    return;
  }
  f.breakOwed = true;
}

// In the title a line with text goes on in the same heading, and an empty
// line ends it.
void MdWriter::ParagraphBreak() {
  MdFlow& f = Flow();
  if (&f == &mainFlow_ && inTitle_) {
    if (titleLineHasText_) {
      titleLineHasText_ = false;
      f.held += ' ';
      return;
    }
    return EndTitle();
  }
  EndBlock(f);
}

// Every span closes at the block's end, before its trailing blanks go.
void MdWriter::EndBlock(MdFlow& f) {
  if (f.hasText) {
    for (int look = kMdLooks - 1; look >= 0; --look)
      if ((f.openLook & (1 << look)) != 0) CloseSpan(f, look, U'\n');
    WriteHeld(f, false);
    *f.out += "\n\n";
  }
  if (f.hasText) ResetFlow(f);
  f.held.clear();
  if (&f == &mainFlow_) HandOn();
}

void MdWriter::EndTitle() {
  if (!inTitle_) return;
  EndBlock(mainFlow_);
  inTitle_ = false;
}

void MdWriter::WriteLabel(MdFlow& f, int level) {
  const std::size_t at = static_cast<std::size_t>(level);
  ++counts_[at];
  std::fill(counts_.begin() + static_cast<std::ptrdiff_t>(at) + 1, counts_.end(), 0);
  for (const char c : NumberLabel(level, counts_[at])) WriteCharacter(f, static_cast<unsigned char>(c));
  f.held += ' ';
}

// A heading of main text is "#" signs, one more than its level, down to the
// deepest Markdown has; a deeper one, or one in a note, is strong text.
void MdWriter::HeadingBegin(const HeadingStart& heading) {
  MdFlow& f = Flow();
  if (&f == &mainFlow_) EndTitle();
  EndBlock(f);
  const int level = std::clamp(heading.level, 0, kMdLevels - 1);
  const int signs = level + 2;
  if (&f == &mainFlow_ && signs <= kDeepestAtxLevel) {
    f.open = true;
    f.hasText = true;
    f.oneLine = true;
    f.lineStart = false;
    Put(f, std::string(static_cast<std::size_t>(signs), '#') + " ", U' ');
  } else {
    f.strong = true;
  }
  WriteLabel(f, level);
}

void MdWriter::FootnoteBegin() {
  if (InFootnote()) return;
  ++footnotes_;
  const std::string number = std::to_string(footnotes_);
  BeforeCharacter(mainFlow_, U'[');
  Put(mainFlow_, "[^" + number + "]", U']');
  mainFlow_.lineStart = mainFlow_.numberStart = false;
  mainFlow_.afterMark = true;
  note_ = MdFlow{};
  note_.out = &notes_;
  notes_ += "[^" + number + "]: ";
  note_.open = true;
  note_.last = U' ';
  noteHasText_ = false;
  flow_ = &note_;
}

// A note without words still holds a character, so that readers take it
// for a note.
void MdWriter::FootnoteEnd() {
  if (!InFootnote()) return;
  if (!noteHasText_) notes_ += "\u00A0\n\n";
  EndBlock(note_);
  flow_ = &mainFlow_;
  if (notes_.size() >= kSpillBlock) SpillNotes();
}

// Blanks beyond a line's worth show nothing more in a reader, and would
// only take memory.
void MdWriter::Hold(MdFlow& f, char blank) {
  if (f.held.size() < kHeldBlanks) f.held += blank;
}

// A colon last waits for the next character, which may ask for it escaped.
void MdWriter::HandOnWhenFull() {
  if (main_.size() >= kSpillBlock && main_.back() != ':') HandOn();
  if (notes_.size() >= kSpillBlock && notes_.back() != ':') SpillNotes();
}

void MdWriter::HandOn() { HandOnText(out_, main_); }

void MdWriter::SpillNotes() { SpillHeld(spill_, notes_); }

// Main text is closed first; the notes come back from the spill after it.
void MdWriter::Complete() {
  // A run that ends before its conversion begins leaves no document at all.
  if (!begun_) return;
  if (!completed_) {
    completed_ = true;
    FootnoteEnd();
    EndTitle();
    EndBlock(mainFlow_);
    DrainSpill(spill_, [&](std::string_view part) {
      Append(out_, reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
    });
    Append(out_, reinterpret_cast<const std::uint8_t*>(notes_.data()), notes_.size());
    notes_.clear();
  }
  WritePending(out_);
}

void MdWriter::CompleteQuietly() {
  try {
    Complete();
  } catch (...) {
    // The exit code already tells of the failure that stopped the document.
  }
}
