// The WordPerfect 4.2 document: the interface's calls as 4.2 codes, through
// the output buffer.
#pragma once

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"

// Drives one output buffer and one console through the whole document interface. The caller sends
// each call where its code belongs in the text, so order matters: an indent's end, for one,
// follows the hard return that closes its paragraph. Finish, Stopped and Failed are the three ways
// a run can end.
class Wp42Writer final : public DocumentWriter {
 public:
  Wp42Writer(ByteFile& file, Console& console);

  void Begin() override;
  int MaxLevel() const override { return 6; }
  void ParagraphNumber(int level, Numbering numbering) override;
  void Tab() override;
  void Indent() override;
  void LeftRightIndent() override;
  void IndentEnd() override;
  void Spacing(int lines) override;
  void CenterOn() override;
  void CenterOff() override;
  void ProtectOn() override;
  void ProtectOff() override;
  void FootnoteOpen() override;
  void FootnoteClose() override;
  // A 4.2 footnote is text between a start and an end code, with no size field to overflow, so
  // length never rules one out.
  bool FootnoteFits() const override { return true; }
  void Text(std::string_view bytes) override;
  void Character(std::uint8_t cp437) override;
  void Hyphen() override;
  void SoftHyphen() override;
  void HardSpace() override;
  void SignCharacter(Sign sign) override;
  void AttributeOn(Attribute attribute) override;
  void AttributeOff(Attribute attribute) override;
  void Script(ScriptMark mark) override;
  void SoftReturn() override;
  void HardReturn() override;
  void ParagraphBoundary() override;
  void Finish() override;
  void Stopped() override;
  void Failed() override;
  void ShowFinishNotice() override;

 private:
  OutputBuffer out_;
  // Held by reference, so the console must outlive the writer.
  Console& console_;
};
