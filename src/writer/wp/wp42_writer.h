// The WordPerfect 4.2 document: the interface's calls as 4.2 codes, through
// the output buffer.
#pragma once

#include "writer/wp/wp_writer.h"

class Wp42Writer final : public WpWriter {
 public:
  using WpWriter::WpWriter;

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
  std::string_view FootnoteTooLong() const override { return {}; }
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override;
  void Hyphen() override;
  void SoftHyphen() override;
  void HardSpace() override;
  void SignCharacter(Sign sign) override;
  void AttributeOn(Attribute attribute) override;
  void AttributeOff(Attribute attribute) override;
  void Script(ScriptMark mark) override;
  void SoftReturn() override;
  void HardReturn() override;
  void ShowFinishNotice() override;
};
