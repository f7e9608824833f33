// Writes the calls of the document interface whose 4.2 codes are its own.
#include "writer/wp/wp42_writer.h"

#include "host/output_file.h"
#include "writer/wp/transliteration.h"
#include "writer/wp/wp42_characters.h"
#include "writer/wp/wp42_codes.h"

Wp42Writer::Wp42Writer(ByteFile& file, Console& console) : WpWriter(file, console, kWp42FixedCodes) {}

// Turns each call into 4.2 bytes and appends them to out_, so the file's bytes follow the order of
// the calls. Nothing goes ahead of them here: unlike the 5.0 writer, Begin writes no prefix. Codes
// that carry a value are copied from their constant, patched in the copy and then appended. No
// state is kept between calls, so pairs such as CenterOn and CenterOff are matched only by the
// caller.
void Wp42Writer::Begin() { BeginOutput(*out_.file); }

void Wp42Writer::ParagraphNumber(int level, Numbering numbering) {
  PutWithField(kWp42ParagraphNumber, kWp42ParagraphNumberLevelField, NumberLevelByte(level, numbering));
}

void Wp42Writer::Spacing(int lines) {
  PutWithField(kWp42SpacingCode, kWp42SpacingField, static_cast<std::uint8_t>(2 * lines));
}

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

void Wp42Writer::SignCharacter(Sign sign) {
  AppendCp437(out_, sign == Sign::Section ? kWp42SectionChar : kWp42ParagraphChar);
}

// 4.2 has no script state: its raise and lower codes are written as marked.
void Wp42Writer::Script(ScriptMark mark) { Append(out_, mark == ScriptMark::Raise ? kWp42Raise : kWp42Lower); }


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
