// The Word document writer: the outline's events in, a .docx package out
// through the host's output file, laid out as the OpenDocument text lays
// out the same outline. The body streams into the package as it comes; the
// footnotes wait, compressed, in a spool until the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "writer/docx/docx_parts.h"
#include "writer/document_writer.h"
#include "writer/package_spool.h"
#include "writer/paragraph_place.h"
#include "writer/script_state.h"
#include "writer/utf8.h"
#include "writer/xml_writer.h"
#include "writer/zip_package.h"

struct ByteFile;
struct Console;

// The flow of text in main text or in the open footnote: its paragraph,
// what its text looks like and the run that is open.
struct DocxFlow : ParagraphStops, ParagraphCarry {
  RunLook look;
  bool breakBefore = false;  // a form feed: the paragraph begins a page
  // Footnotes that begin the paragraph, numbered from the first: their
  // marks wait for the paragraph's properties, which the look after them
  // gives.
  int heldNotes = 0;
  std::int64_t firstHeldNote = 0;

  bool runOpen = false;
  RunLook runLook;
  bool textOpen = false;  // a w:t element inside the run
  bool hasText = false;   // something stands in the paragraph already
  bool blankLast = false;       // the last thing written was a blank or a tab
  bool softHyphenLast = false;  // the last thing written was a soft hyphen
};

class DocxWriter final : public DocumentWriter {
 public:
  // Writes to file, which stays open; warnings go to console.
  DocxWriter(ByteFile& file, Console& console);
  ~DocxWriter() override;
  DocxWriter(const DocxWriter&) = delete;
  DocxWriter& operator=(const DocxWriter&) = delete;

  void Begin() override;
  int MaxLevel() const override { return kDocxHeadingLevels - 1; }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override { Flow().keepTogether = false; }
  void ParagraphBegin(const ParagraphLook& look) override { PlaceParagraph(Flow(), look); }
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
  void HardSpace() override;
  void SignCharacter(Sign sign) override { WriteCodePoint(SignCodePoint(sign)); }
  void AttributeOn(Attribute attribute) override { SwitchAttribute(Flow().look, attribute, true); }
  void AttributeOff(Attribute attribute) override { SwitchAttribute(Flow().look, attribute, false); }
  // What opens or closes is the look of the text being written.
  void Script(ScriptMark mark) override { StepLookScript(Flow().look, script_, mark, console_); }
  void LineBreak() override;
  void ParagraphBreak() override;
  void PageBreak() override;

  // A stopped run completes the package with all it gathered, so a keep
  // point decides nothing; the XML is handed on by size alone.
  void KeepPoint() override {}

  // Finish and Stopped complete the package with all it gathered; a write
  // that fails ends the run with its failure number. A failure writes
  // nothing more: a package cut short has no directory, and no reader
  // opens it. A heading still open at the normal end is no longer kept
  // together, as the WordPerfect documents switch its protection off.
  void Finish() override {
    main_.keepTogether = false;
    Complete();
  }
  void Stopped() override { Complete(); }
  void Failed() override { DiscardPackage(package_); }
  bool CutShortOpens() const override { return false; }
  void ShowFinishNotice() override {}

 private:
  DocxFlow& Flow() { return inFootnote_ ? note_ : main_; }
  XmlWriter& Out(const DocxFlow& f) { return &f == &note_ ? notes_ : body_; }
  bool InTitle(const DocxFlow& f) const { return &f == &main_ && inTitle_; }
  DocxShape ShapeOf(const DocxFlow& f) const;
  void WriteStartTag(DocxFlow& f);
  void WriteNoteMark(XmlWriter& x, const char* element, std::int64_t note);
  void BeforeText(DocxFlow& f);
  void OpenRun(DocxFlow& f);
  void OpenText(DocxFlow& f);
  void CloseText(DocxFlow& f);
  void CloseRun(DocxFlow& f);
  void WriteTab(DocxFlow& f);
  void WriteChars(DocxFlow& f, std::string_view utf8);
  void WriteCodePoint(char32_t c);
  void EndParagraph(DocxFlow& f);
  void NoteTitle(std::string_view utf8);
  std::string TitleText() const;
  void FlushIfFull();
  void WriteFootnotes();
  void Complete();

  ByteFile& file_;
  Console& console_;
  ZipPackage package_;
  PackageSpool spool_;  // the footnotes part, from its head on
  XmlWriter body_;
  XmlWriter notes_;
  DocxFlow main_;
  DocxFlow note_;
  bool inFootnote_ = false;
  bool noteHasParagraph_ = false;
  std::int64_t footnotes_ = 0;
  ScriptState script_ = ScriptState::Normal;
  HeadingPlaces headingPlaces_;
  // The title: main text up to the first empty line or heading.
  bool inTitle_ = true;
  std::string title_;
  bool begun_ = false;
  bool completed_ = false;
};
