// The OPML writer: the outline's events in, an OPML 2.0 outline out, for
// outliners and mind-mapping tools. Each heading is an outline element,
// nested by level, its label and words in "text" and the text under it in
// "_note", plain text both, with its footnotes after that text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/spill_file.h"
#include "writer/document_title.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"
#include "writer/script_state.h"

struct ByteFile;
struct Console;

// Levels 0 to 8, as the conversion lowers them.
constexpr int kOpmlLevels = 9;

// Where main text stands: in the title's "text", a heading's "text", or
// the text under them, which goes to "_note".
enum class OpmlPlace { Title, Heading, Note };

// A run of text in one attribute: main text's paragraph, or the open
// footnote.
struct OpmlRun {
  bool hasText = false;     // something stands in it already
  bool blankOwed = false;   // a line's end: a blank before more text
  bool softHyphenLast = false;  // a line's end right after it joins the word
};

class OpmlWriter final : public DocumentWriter {
 public:
  // Writes to file, which stays open; warnings go to console. The head's
  // title is the outline's title, or else outlineName.
  OpmlWriter(ByteFile& file, Console& console, std::string_view outlineName);
  ~OpmlWriter() override;
  OpmlWriter(const OpmlWriter&) = delete;
  OpmlWriter& operator=(const OpmlWriter&) = delete;

  void Begin() override;
  int MaxLevel() const override { return kOpmlLevels - 1; }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override {}
  void ParagraphBegin(const ParagraphLook&) override {}
  void ParagraphEnd() override {}
  void CentredLineBegin() override {}
  void CentredLineEnd() override {}
  // An outliner's text has no look: spacing, indents, attributes and page
  // breaks are dropped.
  void LineSpacing(int) override {}

  void FootnoteBegin() override;
  void FootnoteEnd() override;
  std::string_view FootnoteTooLong() const override { return {}; }

  void Text(std::string_view bytes) override { Put(bytes, true); }
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override;
  void Hyphen() override { Text("-"); }
  void SoftHyphen() override;
  void HardSpace() override { Character(U'\u00A0'); }
  void SignCharacter(Sign sign) override;
  void AttributeOn(Attribute) override {}
  void AttributeOff(Attribute) override {}
  void Script(ScriptMark mark) override { StepScript(script_, mark, console_); }
  void LineBreak() override;
  void ParagraphBreak() override;
  void PageBreak() override {}

  // A stopped run completes the outline with all it gathered, so a keep
  // point decides nothing.
  void KeepPoint() override {}

  // Finish completes the outline; a write that fails ends the run as every
  // write does. At a stop or a failure the outline is completed as far as
  // the file takes it, and nothing is thrown.
  void Finish() override { Complete(); }
  void Stopped() override { CompleteQuietly(); }
  void Failed() override { CompleteQuietly(); }
  // An XML document cut short does not parse.
  bool CutShortOpens() const override { return false; }
  void ShowFinishNotice() override {}

 private:
  OpmlRun& Run() { return inFootnote_ ? noteRun_ : main_; }
  std::string& Out() { return inFootnote_ ? notes_ : body_; }
  // What is owed before text: the outline element, the attribute, the
  // line ends and the blank.
  void BeforeText();
  void BeforeMainText();
  void OpenTitleOutline();
  // Text of the current run; ascii drops from the head's title what is
  // beyond ASCII, as Text holds only ASCII.
  void Put(std::string_view utf8, bool ascii = false);
  void EndTitle();
  void EndSection();
  void WriteNotes();
  void CloseLevels(int level);
  void FlushIfFull();
  void HandOn();
  void WriteHead();
  void SpillNotes();
  void Complete();
  void CompleteQuietly();

  ByteFile& file_;
  Console& console_;
  std::string outlineName_;
  OutputBuffer out_;
  // Main text's markup not yet in the output buffer; until the head is out
  // it holds all of the body, since the head's title is still to come.
  std::string body_;
  // The open section's footnotes, each after a line end: the last ones in
  // memory, the others in the spill file.
  std::string notes_;
  SpillFile spill_;
  OpmlRun main_;
  OpmlRun noteRun_;
  bool inFootnote_ = false;
  int footnotes_ = 0;
  OpmlPlace place_ = OpmlPlace::Title;
  // An outline element's start tag takes attributes still.
  bool sectionOpen_ = false;
  bool textOpen_ = false;  // and its "text" is not yet closed
  bool titleSection_ = false;
  bool lineWritten_ = false;  // the current line of main text holds something
  int outlines_ = 0;  // outline elements written
  bool noteOpen_ = false;    // its "_note" is begun
  int emptyLinesOwed_ = 0;   // empty lines of the note, written before more text
  std::vector<int> levels_;  // the levels of the open headings, outermost first
  std::array<int, kOpmlLevels> counts_{};
  ScriptState script_ = ScriptState::Normal;
  DocumentTitle title_;
  bool headOut_ = false;
  bool begun_ = false;
  bool completed_ = false;
};
