// The WordPerfect 5.0 document: the prefix, the 5.0 codes of its own through
// the output buffer, each footnote one packet held in the
// buffer until its size is known, and the state of sub- and superscripts.
#pragma once

#include <cstddef>

#include "writer/script_state.h"
#include "writer/wp/wp_writer.h"

class Wp5Writer final : public WpWriter {
 public:
  Wp5Writer(ByteFile& file, Console& console);

  void Begin() override;
  int MaxLevel() const override { return 8; }
  std::string_view FootnoteTooLong() const override;
  void Character(char32_t c) override;
  bool ShowsCharacter(char32_t c) const override;
  void SignCharacter(Sign sign) override;
  void Script(ScriptMark mark) override;
  void ShowFinishNotice() override {}

 protected:
  void ParagraphNumber(int level, Numbering numbering) override;
  void Spacing(int lines) override;
  void FootnoteOpen() override;
  void FootnoteClose() override;

 private:
  // The size the open footnote's packet has once its end is appended now.
  std::size_t OpenFootnoteSize() const;

  // Where the open footnote's first size field stands in the buffer.
  std::size_t footnoteSizeAt_ = 0;
  ScriptState script_ = ScriptState::Normal;
};
