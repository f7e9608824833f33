// Writes the calls of the document interface whose 5.0 codes are its own.
#include "writer/wp/wp5_writer.h"

#include "host/output_file.h"
#include "writer/wp/transliteration.h"
#include "writer/wp/wp5_characters.h"
#include "writer/wp/wp5_codes.h"
#include "writer/wp/wp5_prefix.h"

Wp5Writer::Wp5Writer(ByteFile& file, Console& console) : WpWriter(file, console, kWp5FixedCodes) {}

// The prefix goes straight to the file, ahead of everything buffered.
void Wp5Writer::Begin() {
  BeginOutput(*out_.file);
  WriteWp5Prefix(*out_.file);
}

void Wp5Writer::ParagraphNumber(int level, Numbering numbering) {
  PutWithField(kWp5ParagraphNumber, kWp5ParagraphNumberLevelField, NumberLevelByte(level, numbering));
}

// The table's fraction of a line is 0: the new spacing is whole lines.
void Wp5Writer::Spacing(int lines) {
  PutWithField(kWp5SpacingCode, kWp5SpacingNewField + 1, static_cast<std::uint8_t>(lines));
}

// The block before the packet may go out first, as at a paragraph end; from
// here on nothing is written until the packet's size is patched in.
void Wp5Writer::FootnoteOpen() {
  FlushAtParagraphEnd(out_);
  Append(out_, kWp5FootnoteStart);
  // Taken only after the append, which may send earlier bytes to the file and shift the rest down.
  // With 100 bytes pending before and no shift, 120 are pending now and the field is at 102. It is
  // an index, not a pointer, because the buffer may be reallocated as it grows.
  footnoteSizeAt_ = out_.pending - kWp5FootnoteStart.size() + kWp5FootnoteStartSizeField;
  HoldForPatch(out_, true);
}

std::size_t Wp5Writer::OpenFootnoteSize() const {
  // Counts from behind the first size field and includes the 4 end bytes not yet appended. With
  // the packet at 0 and 10 bytes of text, 30 + 4 - (2 + 2) gives 30.
  return out_.pending + kWp5FootnoteEnd.size() - (footnoteSizeAt_ + 2);
}

std::string_view Wp5Writer::FootnoteTooLong() const {
  // The hold is tested first because footnoteSizeAt_ means nothing once the packet is closed, and
  // the unsigned subtraction could then wrap. A size of 65535 still fits; 65536 gives the message.
  if (!out_.holdForPatch || OpenFootnoteSize() <= static_cast<std::size_t>(kWp5MaxFootnoteSize)) return {};
  return "Footnote too long for WordPerfect 5.0";
}

void Wp5Writer::FootnoteClose() {
  // Must be taken before the end is appended, or its 4 bytes would count twice. PutWp5Word keeps
  // only 16 bits, so the size is right only while FootnoteTooLong returns empty.
  const std::size_t size = OpenFootnoteSize();
  PutWp5Word(out_.bytes.data() + footnoteSizeAt_, size);
  auto end = kWp5FootnoteEnd;
  PutWp5Word(end.data() + kWp5FootnoteEndSizeField, size);
  Append(out_, end);
  // From here the packet may leave the buffer, at the next flush or when an append finds no room.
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

void Wp5Writer::SignCharacter(Sign sign) { Append(out_, sign == Sign::Section ? kWp5SectionSign : kWp5ParagraphSign); }

void Wp5Writer::Script(ScriptMark mark) {
  // The mark alone does not decide the code: a lower mark after a raise closes the superscript
  // with C4 05 C4. A second raise in a row writes no bytes, only the warning.
  switch (StepScript(script_, mark, console_)) {
    case ScriptStep::SuperscriptOn: Append(out_, kWp5SuperscriptOn); break;
    case ScriptStep::SubscriptOn: Append(out_, kWp5SubscriptOn); break;
    case ScriptStep::SuperscriptOff: Append(out_, kWp5SuperscriptOff); break;
    case ScriptStep::SubscriptOff: Append(out_, kWp5SubscriptOff); break;
    case ScriptStep::Dropped: break;
  }
}
