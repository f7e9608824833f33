// Writes each call of the document interface as its WordPerfect 5.0 code.
#include "writer/wp/wp5_writer.h"

#include "host/output_file.h"
#include "writer/wp/transliteration.h"
#include "writer/wp/wp5_characters.h"
#include "writer/wp/wp5_codes.h"
#include "writer/wp/wp5_prefix.h"

// The prefix goes straight to the file, ahead of everything buffered.
void Wp5Writer::Begin() {
  BeginOutput(*out_.file);
  WriteWp5Prefix(*out_.file);
}

void Wp5Writer::ParagraphNumber(int level, Numbering numbering) {
  auto code = kWp5ParagraphNumber;
  code[kWp5ParagraphNumberLevelField] = NumberLevelByte(level, numbering);
  Append(out_, code);
}

void Wp5Writer::Tab() { Append(out_, kWp5TabCode); }
void Wp5Writer::Indent() { Append(out_, kWp5IndentCode); }
void Wp5Writer::LeftRightIndent() { Append(out_, kWp5LeftRightIndentCode); }
void Wp5Writer::IndentEnd() { Append(out_, kWp5IndentEnd); }

void Wp5Writer::Spacing(int lines) {
  auto code = kWp5SpacingCode;
  code[kWp5SpacingNewField] = 0;  // no fraction of a line
  code[kWp5SpacingNewField + 1] = static_cast<std::uint8_t>(lines);
  Append(out_, code);
}

void Wp5Writer::CenterOn() { Append(out_, kWp5CenterCode); }
void Wp5Writer::CenterOff() { Append(out_, kWp5CenterEnd); }
void Wp5Writer::ProtectOn() { Append(out_, kWp5ProtectOn); }
void Wp5Writer::ProtectOff() { Append(out_, kWp5ProtectOff); }

// The block before the packet may go out first, as at a paragraph end; from
// here on nothing is written until the packet's size is patched in.
void Wp5Writer::FootnoteOpen() {
  FlushAtParagraphEnd(out_);
  Append(out_, kWp5FootnoteStart);
  footnoteSizeAt_ = out_.pending - kWp5FootnoteStart.size() + kWp5FootnoteStartSizeField;
  HoldForPatch(out_, true);
}

std::size_t Wp5Writer::OpenFootnoteSize() const {
  return out_.pending + kWp5FootnoteEnd.size() - (footnoteSizeAt_ + 2);
}

std::string_view Wp5Writer::FootnoteTooLong() const {
  if (!out_.holdForPatch || OpenFootnoteSize() <= static_cast<std::size_t>(kWp5MaxFootnoteSize)) return {};
  return "Footnote too long for WordPerfect 5.0";
}

void Wp5Writer::FootnoteClose() {
  const std::size_t size = OpenFootnoteSize();
  PutWp5Word(out_.bytes.data() + footnoteSizeAt_, size);
  auto end = kWp5FootnoteEnd;
  PutWp5Word(end.data() + kWp5FootnoteEndSizeField, size);
  Append(out_, end);
  HoldForPatch(out_, false);
}

void Wp5Writer::Character(char32_t c) {
  const Wp5Char wp5 = Wp5CharacterOf(c);
  if (wp5 == kNoWp5Char) return WriteTransliteration(c);
  const std::uint8_t code[] = {kWp5ExtendedChar, wp5.number, wp5.set, kWp5ExtendedChar};
  Append(out_, code, sizeof code);
}

bool Wp5Writer::ShowsCharacter(char32_t c) const {
  return Wp5CharacterOf(c) != kNoWp5Char || TransliterationOf(c).has_value();
}

void Wp5Writer::Hyphen() { Append(out_, kWp5HyphenCode); }
void Wp5Writer::SoftHyphen() { Append(out_, kWp5SoftHyphenCode); }
void Wp5Writer::HardSpace() { Append(out_, kWp5HardSpaceCode); }
void Wp5Writer::SignCharacter(Sign sign) { Append(out_, sign == Sign::Section ? kWp5SectionSign : kWp5ParagraphSign); }

void Wp5Writer::AttributeOn(Attribute attribute) {
  Append(out_, attribute == Attribute::Underline ? kWp5UnderlineOn : kWp5BoldOn);
}

void Wp5Writer::AttributeOff(Attribute attribute) {
  Append(out_, attribute == Attribute::Underline ? kWp5UnderlineOff : kWp5BoldOff);
}

void Wp5Writer::Script(ScriptMark mark) {
  switch (StepScript(script_, mark, console_)) {
    case ScriptStep::SuperscriptOn: Append(out_, kWp5SuperscriptOn); break;
    case ScriptStep::SubscriptOn: Append(out_, kWp5SubscriptOn); break;
    case ScriptStep::SuperscriptOff: Append(out_, kWp5SuperscriptOff); break;
    case ScriptStep::SubscriptOff: Append(out_, kWp5SubscriptOff); break;
    case ScriptStep::Dropped: break;
  }
}

void Wp5Writer::SoftReturn() { Append(out_, kWp5SoftReturn); }
void Wp5Writer::HardReturn() { Append(out_, kWp5HardReturn); }
