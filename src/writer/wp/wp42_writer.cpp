// Writes each call of the document interface as its WordPerfect 4.2 code.
#include "writer/wp/wp42_writer.h"

#include "host/output_file.h"
#include "writer/wp/transliteration.h"
#include "writer/wp/wp42_characters.h"
#include "writer/wp/wp42_codes.h"

void Wp42Writer::Begin() { BeginOutput(*out_.file); }

void Wp42Writer::ParagraphNumber(int level, Numbering numbering) {
  auto code = kWp42ParagraphNumber;
  code[kWp42ParagraphNumberLevelField] = NumberLevelByte(level, numbering);
  Append(out_, code);
}

void Wp42Writer::Tab() { Append(out_, kWp42Tab); }
void Wp42Writer::Indent() { Append(out_, kWp42IndentCode); }
void Wp42Writer::LeftRightIndent() { Append(out_, kWp42LeftRightIndentCode); }
void Wp42Writer::IndentEnd() { Append(out_, kWp42IndentEnd); }

void Wp42Writer::Spacing(int lines) {
  auto code = kWp42SpacingCode;
  code[kWp42SpacingField] = static_cast<std::uint8_t>(2 * lines);
  Append(out_, code);
}

void Wp42Writer::CenterOn() { Append(out_, kWp42CenterCode); }
void Wp42Writer::CenterOff() { Append(out_, kWp42CenterEnd); }
void Wp42Writer::ProtectOn() { Append(out_, kWp42ProtectOn); }
void Wp42Writer::ProtectOff() { Append(out_, kWp42ProtectOff); }
void Wp42Writer::FootnoteOpen() { Append(out_, kWp42FootnoteStart); }
void Wp42Writer::FootnoteClose() { Append(out_, kWp42FootnoteEnd); }

namespace {

// A character of code page 437 by its byte, the way 4.2 documents hold them.
void AppendCp437(OutputBuffer& out, std::uint8_t byte) {
  const std::uint8_t code[] = {kWp42ExtendedChar, byte, kWp42ExtendedChar};
  Append(out, code, sizeof code);
}

}  // namespace

void Wp42Writer::Character(char32_t c) {
  if (const std::uint8_t byte = Wp42CharacterByte(c)) return AppendCp437(out_, byte);
  WriteTransliteration(c);
}

bool Wp42Writer::ShowsCharacter(char32_t c) const {
  return Wp42CharacterByte(c) != 0 || TransliterationOf(c).has_value();
}

void Wp42Writer::Hyphen() { Append(out_, kWp42HyphenCode); }
void Wp42Writer::SoftHyphen() { Append(out_, kWp42SoftHyphenCode); }
void Wp42Writer::HardSpace() { Append(out_, kWp42HardSpaceCode); }
void Wp42Writer::SignCharacter(Sign sign) {
  AppendCp437(out_, sign == Sign::Section ? kWp42SectionChar : kWp42ParagraphChar);
}

void Wp42Writer::AttributeOn(Attribute attribute) {
  Append(out_, attribute == Attribute::Underline ? kWp42UnderlineOn : kWp42BoldOn);
}

void Wp42Writer::AttributeOff(Attribute attribute) {
  Append(out_, attribute == Attribute::Underline ? kWp42UnderlineOff : kWp42BoldOff);
}

// 4.2 has no script state: its raise and lower codes are written as marked.
void Wp42Writer::Script(ScriptMark mark) { Append(out_, mark == ScriptMark::Raise ? kWp42Raise : kWp42Lower); }

void Wp42Writer::SoftReturn() { Append(out_, kWp42SoftReturn); }
void Wp42Writer::HardReturn() { Append(out_, kWp42HardReturn); }
void Wp42Writer::ShowFinishNotice() {
  ConsoleBlink(console_, true);
  ConsoleWriteLine(console_, "WARNING!");
  ConsoleBlink(console_, false);
  ConsoleWriteLine(console_);
  ConsoleWriteLine(console_, "  You MUST do an EXTENDED search for something not in");
  ConsoleWriteLine(console_, "  the file (e.g., qqqq) or do a spelling check (word ");
  ConsoleWriteLine(console_, "  count option) the first time you load the translated");
  ConsoleWriteLine(console_, "  document into WordPerfect Version 4.2.");
  ConsoleWriteLine(console_);
  ConsoleWriteLine(console_);
}
