// The WordPerfect 4.2 document: the interface's calls as 4.2 codes, through
// the output buffer.
#pragma once

#include "writer/wp/wp_writer.h"

class Wp42Writer final : public WpWriter {
 public:
  Wp42Writer(ByteFile& file, Console& console);

  void Begin() override;
  int MaxLevel() const override { return 6; }
  void ParagraphNumber(int level, Numbering numbering) override;
  void Spacing(int lines) override;
  void FootnoteOpen() override;
  void FootnoteClose() override;
  std::string_view FootnoteTooLong() const override { return {}; }
  void Character(std::uint8_t cp437) override;
  void SignCharacter(Sign sign) override;
  void Script(ScriptMark mark) override;
  void ShowFinishNotice() override;
};
