// The HTML writer: the outline's events in, one self-contained UTF-8 page
// out through the host's output file, laid out as WordPerfect 5.0 lays out
// the same outline. The title stands in a header, headings and paragraphs in
// the main part, and the footnotes in one numbered list at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/spill_file.h"
#include "writer/document_writer.h"
#include "writer/html/html_looks.h"
#include "writer/html/html_markup.h"
#include "writer/html/html_numbers.h"
#include "writer/html/html_page.h"
#include "writer/output_buffer.h"
#include "writer/paragraph_place.h"
#include "writer/script_state.h"
#include "writer/utf8.h"

struct ByteFile;
struct Console;

// The flow of text in main text or in the open footnote: its paragraph and
// what its text looks like. Positions count 0.5 in tab stops.
struct HtmlFlow : ParagraphStops, ParagraphCarry {
  Markup* out = nullptr;  // where its markup goes
  std::uint8_t look = 0;

  int heldMarks = 0;  // footnotes that begin the paragraph: their marks follow its start tag
  NumberedHeading heading;

  // The start tag and the tabs owed are out, and this is no title: text goes
  // straight on, after the elements of a change of look.
  bool ready = false;
  std::uint8_t openLook = 0;  // the look elements open now
  bool hasText = false;    // something stands in the paragraph already
  bool blankLast = false;  // the last thing written was a blank or a tab
  bool softHyphenLast = false;  // a line's end right after it joins the word
  std::string_view endTag;
};

// Main text's markup goes to the output buffer in pieces of about this size,
// so that a paragraph of any length passes through bounded memory; the
// page's start waits this long at most for the end of its title.
constexpr std::size_t kHandOnSize = 64 * 1024;

class HtmlWriter final : public DocumentWriter {
 public:
  // Writes to file, which stays open; warnings go to console. The page's
  // title is the outline's title, or else outlineName.
  HtmlWriter(ByteFile& file, Console& console, std::string_view outlineName);
  ~HtmlWriter() override;
  HtmlWriter(const HtmlWriter&) = delete;
  HtmlWriter& operator=(const HtmlWriter&) = delete;

  void Begin() override;
  int MaxLevel() const override { return 8; }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override { Flow().keepTogether = false; }
  void ParagraphBegin(const ParagraphLook& look) override;
  void ParagraphEnd() override {}
  void CentredLineBegin() override { Flow().centred = true; }
  void CentredLineEnd() override { Flow().centred = false; }
  void LineSpacing(int lines) override { Flow().spacing = lines >= 2 ? 2 : 1; }

  void FootnoteBegin() override;
  void FootnoteEnd() override;
  std::string_view FootnoteTooLong() const override { return {}; }

  void Text(std::string_view bytes) override;
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override { return HoldsAsText(c); }
  void Hyphen() override { WriteCodePoint(U'-'); }
  void SoftHyphen() override;
  void HardSpace() override { WriteEntity("&nbsp;", U' '); }
  void SignCharacter(Sign sign) override;
  void AttributeOn(Attribute attribute) override;
  void AttributeOff(Attribute attribute) override;
  void Script(ScriptMark mark) override;
  void LineBreak() override;
  void ParagraphBreak() override;
  // A page has no pages to break: the form feed goes where text would, and
  // is dropped there as every control byte is.
  void PageBreak() override { Text("\x0C"); }

  // A stopped run completes the page with all it gathered, so a keep point
  // decides nothing; the page is handed on by size alone.
  void KeepPoint() override {}

  // Finish completes the page; a write that fails ends the run with its
  // failure number, as every write does. At a stop or a failure the page is
  // completed as far as the file takes it, and nothing is thrown: the run's
  // end is decided already.
  // A heading still open at the normal end is no longer kept together, as
  // the WordPerfect documents switch its protection off.
  void Finish() override {
    main_.keepTogether = false;
    Complete();
  }
  void Stopped() override { CompleteQuietly(); }
  void Failed() override { CompleteQuietly(); }
  // A browser shows whatever part of a page reached the disk.
  bool CutShortOpens() const override { return true; }
  void ShowFinishNotice() override {}

 private:
  HtmlFlow& Flow() { return *flow_; }
  Markup& Out(const HtmlFlow& f) { return *f.out; }
  bool InFootnote() const { return flow_ == &note_; }
  bool InHeader(const HtmlFlow& f) const { return &f == &main_ && inHeader_; }

  void WriteStartTag(HtmlFlow& f);
  void WriteHeaderStart(HtmlFlow& f, const ParagraphPlace& place);
  void WriteParagraphStart(HtmlFlow& f, const ParagraphPlace& place);
  void WriteHeldMarks(HtmlFlow& f);
  void WriteMark(Markup& out, int note);
  // The start tag, the look and the tabs owed, before text; mostly nothing.
  void BeforeText(HtmlFlow& f) {
    if (!f.ready) BeforeTextWhenOwed(f);
    else SyncLook(f, f.look);
  }
  void BeforeTextWhenOwed(HtmlFlow& f);
  // The markup that text goes straight into, the elements of a change of
  // look written and room made for n more bytes; null where the paragraph
  // owes more first, or the markup has no room.
  Markup* StraightOut(HtmlFlow& f, std::size_t n) {
    Markup& out = Out(f);
    if (!f.ready || !out.HasRoom(kLookChangeRoom + n)) return nullptr;
    if (f.openLook != f.look) {
      out.used += WriteLookChange(out.End(), f.openLook, f.look);
      f.openLook = f.look;
    }
    return &out;
  }
  void TextWhenOwed(HtmlFlow& f, std::string_view bytes);
  void SyncLook(HtmlFlow& f, std::uint8_t look) {
    if (f.openLook == look) return;
    Markup& out = Out(f);
    out.used += WriteLookChange(out.Room(kLookChangeRoom), f.openLook, look);
    f.openLook = look;
  }
  void Wrote(HtmlFlow& f, bool blank);
  void WriteCodePoint(char32_t c);
  void WriteCodePointWhenOwed(HtmlFlow& f, char32_t c);
  // An entity in the page; in the title the character titleChar, if any.
  void WriteEntity(std::string_view entity, char titleChar);
  void EndParagraph(HtmlFlow& f);
  void EndHeaderLine(HtmlFlow& f);
  void EndHeader();
  void CloseNoteParagraph();
  // Text in the title, also for the head; ascii drops what Text cannot hold.
  void NoteTitle(std::string_view utf8, bool ascii = false);

  void WriteHead();
  // Most calls find nothing to hand on; only those that do pay a call.
  void FlushIfFull() {
    if (page_.size() >= kHandOnSize || notes_.size() >= kSpillBlock) FlushWhenFull();
  }
  // Out of line, so that the calls that end with it need not keep their
  // registers for it.
  [[gnu::noinline]] void FlushWhenFull();
  void HandOn();
  void SpillNotes();
  void Complete();
  void CloseMain();
  void HandOnNotes();
  void EndPage();
  void CompleteQuietly();

  ByteFile& file_;
  Console& console_;
  std::string outlineName_;
  OutputBuffer out_;
  // Main text's markup not yet in the output buffer. Until the head is out
  // it holds the page's start, since the head's title is still to come.
  Markup page_;
  // The footnotes' list items, which follow the main part: the last ones in
  // memory, the others in the spill file.
  Markup notes_;
  SpillFile spill_;
  HtmlFlow main_;
  HtmlFlow note_;
  // The flow that the outline's events write to: main text or the note.
  HtmlFlow* flow_ = &main_;
  int footnotes_ = 0;
  // The note's last paragraph is closed only at the next one or at the
  // note's end, which puts the link back to its mark inside it.
  std::string_view noteCloseOwed_;
  bool noteHasParagraph_ = false;
  int noteNumber_ = 0;
  HeadingNumbers numbers_;
  ParagraphPlace lastPlace_;
  std::string lastClasses_;
  ScriptState script_ = ScriptState::Normal;
  // The title: main text up to the first empty line or heading.
  bool inHeader_ = true;
  bool headerOpen_ = false;
  std::string title_;
  bool headOut_ = false;
  bool begun_ = false;
  bool completed_ = false;
};
