// The OpenDocument text writer: the outline's events in, an .odt package
// out through the host's output file, laid out as WordPerfect 5.0 lays out
// the same outline. The text is spooled as it comes; the package is written
// at the end, when the styles that the text uses are known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "writer/document_title.h"
#include "writer/document_writer.h"
#include "writer/zip_package.h"
#include "writer/package_spool.h"
#include "writer/odt/odt_styles.h"
#include "writer/script_state.h"
#include "writer/xml_writer.h"
#include "writer/paragraph_place.h"
#include "writer/utf8.h"

struct ByteFile;
struct Console;

// The flow of text in main text or in the open footnote: its paragraph and
// what its text looks like. Positions count 0.5 in tab stops.
struct OdtFlow : ParagraphStops, ParagraphCarry {
  CharacterLook look;

  bool heldNote = false;  // a footnote begins the paragraph
  bool breakBefore = false;  // a form feed: the paragraph begins a page
  // The start tag went out before the look that shapes the paragraph came,
  // under this reserved style: a footnote that begins it grew too long to
  // hold back. -1 for none.
  int reserved = -1;

  bool spanOpen = false;
  CharacterLook spanLook;
  bool hasText = false;    // something stands in the paragraph already
  bool afterChar = false;  // a plain blank may follow: it would not be dropped
  bool blankLast = false;  // the last thing written was a blank or a tab
  bool softHyphenLast = false;  // the last thing written was a soft hyphen
};

class OdtWriter final : public DocumentWriter {
 public:
  // Writes to file, which stays open; warnings go to console. The
  // document's title is the outline's title, or else outlineName; its
  // language is a language tag.
  OdtWriter(ByteFile& file, Console& console, std::string_view outlineName, std::string_view language);
  ~OdtWriter() override;
  OdtWriter(const OdtWriter&) = delete;
  OdtWriter& operator=(const OdtWriter&) = delete;

  void Begin() override;
  int MaxLevel() const override { return 8; }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override { Flow().keepTogether = false; }
  void ParagraphBegin(const ParagraphLook& look) override { PlaceParagraph(Flow(), look); }
  void ParagraphEnd() override {}
  void CentredLineBegin() override { Flow().centred = true; }
  void CentredLineEnd() override { Flow().centred = false; }
  void LineSpacing(int lines) override;

  void FootnoteBegin() override;
  void FootnoteEnd() override;
  std::string_view FootnoteTooLong() const override { return {}; }

  void Text(std::string_view bytes) override;
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override { return HoldsAsText(c); }
  void Hyphen() override;
  void SoftHyphen() override;
  void HardSpace() override;
  void SignCharacter(Sign sign) override { WriteCodePoint(SignCodePoint(sign)); }
  void AttributeOn(Attribute attribute) override { SwitchAttribute(Flow().look, attribute, true); }
  void AttributeOff(Attribute attribute) override { SwitchAttribute(Flow().look, attribute, false); }
  // What opens or closes is the look of the text being written.
  void Script(ScriptMark mark) override { StepLookScript(Flow().look, script_, mark, console_); }
  void LineBreak() override;
  void ParagraphBreak() override;
  void PageBreak() override { PageBreak(Flow()); }

  // A stopped run completes the package with all it gathered, so a keep
  // point decides nothing; the XML is handed on by size alone.
  void KeepPoint() override {}

  // Finish and Stopped complete the package with all it gathered; a write
  // that fails ends the run with its failure number, as every write does. A
  // failure writes nothing more: a package cut short has no directory, and
  // no reader opens it.
  // A heading still open at the normal end is no longer kept together, as
  // the WordPerfect documents switch its protection off.
  void Finish() override {
    main_.keepTogether = false;
    Complete();
  }
  void Stopped() override { Complete(); }
  void Failed() override { DiscardPackage(package_); }
  bool CutShortOpens() const override { return false; }
  void ShowFinishNotice() override {}

 private:
  OdtFlow& Flow() { return inFootnote_ ? note_ : main_; }
  bool InTitle(const OdtFlow& f) const { return inTitle_ && &f == &main_; }
  // Main text's XML since heldAt_ waits for the start tag of the paragraph
  // that a footnote begins.
  bool Holding() const { return main_.heldNote && main_.reserved < 0; }
  ParagraphShape ShapeOf(const OdtFlow& f) const;
  void WriteStartTag(OdtFlow& f);
  void ReserveStartTag(OdtFlow& f);
  void WritePlain(OdtFlow& f, std::string_view bytes);
  void PageBreak(OdtFlow& f);
  void BeforeText(OdtFlow& f);
  void SyncSpan(OdtFlow& f, const CharacterLook& look);
  void WriteEmpty(std::string_view element);
  void WriteTab(OdtFlow& f);
  void WriteBlank(OdtFlow& f);
  void WriteChars(OdtFlow& f, std::string_view utf8);
  void WriteRun(OdtFlow& f, std::string_view plain);
  void WriteCodePoint(char32_t c);
  void EndParagraph(OdtFlow& f);
  void FlushIfFull();
  void Flush();
  void WriteContent();
  void Complete();

  ByteFile& file_;
  Console& console_;
  ZipPackage package_;
  PackageSpool spool_;
  OdtStyles styles_;
  XmlWriter xml_;
  OdtFlow main_;
  OdtFlow note_;
  bool inFootnote_ = false;
  bool noteHasParagraph_ = false;
  std::int64_t footnotes_ = 0;
  ScriptState script_ = ScriptState::Normal;
  // Where main text's paragraph will start when a footnote begins it: the
  // footnote is held until the look after it has shaped that paragraph.
  std::size_t heldAt_ = 0;
  std::size_t heldDepth_ = 0;
  // The shape of the last paragraph that named its style, and the style.
  ParagraphShape lastShape_;
  const AutomaticStyle* lastStyle_ = nullptr;
  bool begun_ = false;
  bool completed_ = false;
  // The text before the first heading or the first empty line is the title.
  bool inTitle_ = true;
  DocumentTitle title_;
  std::string outlineName_;
};
