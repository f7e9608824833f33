// The Markdown writer: the outline's events in, one CommonMark document with
// footnotes (as GitHub and pandoc read them) out, UTF-8. The title is the
// one "#" heading, each heading a deeper one with its label, and the notes
// follow main text as footnote definitions. What Markdown cannot hold
// (indents, spacing, centring, protection, page breaks) is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/spill_file.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"
#include "writer/script_state.h"

struct ByteFile;
struct Console;

// The looks a span shows, one bit each, in the order they nest: bold is
// innermost, so that its "**" stands next to the words it flanks.
enum MdLook : std::uint8_t { kMdUnderline = 1, kMdSuperscript = 2, kMdSubscript = 4, kMdBold = 8 };
constexpr int kMdLooks = 4;

// Main text or the open footnote: the block being written and its line.
struct MdFlow {
  std::string* out = nullptr;
  bool open = false;     // the block has begun: its prefix is out
  bool hasText = false;  // something of it is out
  bool lineStart = true;   // nothing of the line is out yet
  bool numberStart = false;  // the line so far is digits alone
  bool afterMark = false;    // a footnote mark was the last thing out
  // An ATX heading or the title: one line, so its line ends are blanks.
  bool oneLine = false;
  bool strong = false;  // a heading too deep for "#": strong text
  bool breakOwed = false;  // a line end, written before the next character
  // A word broken at a soft hyphen goes on: the next line's blanks go.
  bool joinOwed = false;
  std::size_t colonAt = std::string::npos;  // where a colon of the text stands
  // Blanks, tabs and hard spaces not yet out: they go after the spans that
  // close before the next character and before those that open, and a
  // line's leading and trailing blanks are dropped.
  std::string held;
  char32_t last = U'\n';  // the last character out
  std::uint8_t look = 0;      // what the outline asks for now
  std::uint8_t openLook = 0;  // the spans open in the document
};

class MdWriter final : public DocumentWriter {
 public:
  MdWriter(ByteFile& file, Console& console);
  ~MdWriter() override;
  MdWriter(const MdWriter&) = delete;
  MdWriter& operator=(const MdWriter&) = delete;

  void Begin() override;
  int MaxLevel() const override { return kMdLevels - 1; }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override {}
  void ParagraphBegin(const ParagraphLook&) override {}
  void ParagraphEnd() override {}
  void CentredLineBegin() override {}
  void CentredLineEnd() override {}
  void LineSpacing(int) override {}

  void FootnoteBegin() override;
  void FootnoteEnd() override;
  std::string_view FootnoteTooLong() const override { return {}; }

  void Text(std::string_view bytes) override;
  void Character(char32_t c) override { WriteCharacter(Flow(), c); }
  bool ShowsCharacter(char32_t) const override { return true; }
  void Hyphen() override { WriteCharacter(Flow(), U'-'); }
  void SoftHyphen() override { WriteCharacter(Flow(), kSoftHyphen); }
  void HardSpace() override { Flow().held += "\u00A0"; }
  void SignCharacter(Sign sign) override { WriteCharacter(Flow(), sign == Sign::Section ? U'\u00A7' : U'\u00B6'); }
  void AttributeOn(Attribute attribute) override { Flow().look |= LookOf(attribute); }
  void AttributeOff(Attribute attribute) override { Flow().look &= static_cast<std::uint8_t>(~LookOf(attribute)); }
  void Script(ScriptMark mark) override;
  void LineBreak() override;
  void ParagraphBreak() override;
  void PageBreak() override {}

  void KeepPoint() override { HandOn(); }

  // Each end completes the document with all it gathered: a stop or a
  // failure quietly, as far as the file takes it.
  void Finish() override { Complete(); }
  void Stopped() override { CompleteQuietly(); }
  void Failed() override { CompleteQuietly(); }
  bool CutShortOpens() const override { return true; }
  void ShowFinishNotice() override {}

 private:
  // Levels 0 to 8, as the conversion lowers them.
  static constexpr int kMdLevels = 9;
  static constexpr char32_t kSoftHyphen = U'\u00AD';
  static constexpr std::size_t kHeldBlanks = 256;

  static std::uint8_t LookOf(Attribute attribute) {
    return attribute == Attribute::Underline ? kMdUnderline : kMdBold;
  }
  MdFlow& Flow() { return *flow_; }
  bool InFootnote() const { return flow_ == &note_; }

  bool StraightOn(const MdFlow& f) const;
  void OpenBlock(MdFlow& f);
  void WriteCharacter(MdFlow& f, char32_t c);
  // The spans and blanks owed before a character that flanks as next does.
  void BeforeCharacter(MdFlow& f, char32_t next);
  void SyncSpans(MdFlow& f, std::uint8_t wanted, char32_t next);
  void CloseSpan(MdFlow& f, int look, char32_t next);
  void OpenSpan(MdFlow& f, int look, char32_t next);
  void WriteHeld(MdFlow& f, bool plainBlanks);
  void Put(MdFlow& f, std::string_view bytes, char32_t last);
  void WriteLabel(MdFlow& f, int level);
  void EndBlock(MdFlow& f);
  void EndTitle();
  void Hold(MdFlow& f, char blank);
  void HandOnWhenFull();
  void HandOn();
  void SpillNotes();
  void Complete();
  void CompleteQuietly();

  ByteFile& file_;
  Console& console_;
  OutputBuffer out_;
  std::string main_;  // main text not yet in the output buffer
  // The footnote definitions, which follow main text: the last ones in
  // memory, the others in the spill file.
  std::string notes_;
  SpillFile spill_;
  MdFlow mainFlow_;
  MdFlow note_;
  MdFlow* flow_ = &mainFlow_;
  int footnotes_ = 0;
  bool noteHasText_ = false;  // the open note has shown something
  std::array<int, kMdLevels> counts_{};
  ScriptState script_ = ScriptState::Normal;
  // The title: main text up to the first empty line or heading.
  bool inTitle_ = true;
  bool titleLineHasText_ = false;
  bool begun_ = false;
  bool completed_ = false;
};
