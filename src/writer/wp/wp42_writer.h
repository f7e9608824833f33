// The WordPerfect 4.2 document: the codes of its own, through the output
// buffer, beneath the placement both versions share.
#pragma once

#include "writer/wp/wp_writer.h"

class Wp42Writer final : public WpWriter {
 public:
  Wp42Writer(ByteFile& file, Console& console);

  void Begin() override;
  int MaxLevel() const override { return 6; }
  std::string_view FootnoteTooLong() const override { return {}; }
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override;
  void SignCharacter(Sign sign) override;
  void Script(ScriptMark mark) override;
  void ShowFinishNotice() override;

 protected:
  void ParagraphNumber(int level, Numbering numbering) override;
  void Spacing(int lines) override;
  void FootnoteOpen() override;
  void FootnoteClose() override;
};
