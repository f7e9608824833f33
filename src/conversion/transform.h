// Character transformation: the marks and characters of a delivered line of
// the structured file, told to the document writer one by one, in one pass.
#pragma once

#include <array>
#include <cstdint>

#include "conversion/document_bytes.h"
#include "text/document_code_page.h"
#include "text/short_string.h"

// What a byte of the outline is. Hyphens and "@" are read with their
// neighbours; every other byte is what the run's class table says.
enum class ByteClass : std::uint8_t {
  Text,  // written as it stands
  Character,
  Carried,  // a character of a UTF-8 outline that travels as three bytes
  Dash,  // a hyphen: its neighbours decide
  At,    // "@": with a hyphen after it, a soft hyphen
  PlainHyphen,
  SoftHyphen,
  HardSpace,
  SectionSign,
  ParagraphSign,
  BoldOn,
  BoldOff,
  Raise,
  Lower,
  UnderlineOn,
  UnderlineOff,
  HardReturn,
  SoftReturn,
  PageBreak,
};

struct TransformState {
  // Built from the underline characters before the first line, and again
  // when the outline turns out to be UTF-8.
  bool classesReady = false;
  const DocumentCodePage* page = nullptr;
  UnderlineBytes underline;
  std::array<ByteClass, 256> classes{};
  // What a hyphen that stays plain, and an "@" that is no soft hyphen, are:
  // text, or the underline character when one of them is.
  ByteClass plainDash = ByteClass::Text;
  ByteClass plainAt = ByteClass::Text;
  // An underline character is a printable ASCII byte: the search for marks
  // must look for it too.
  bool underlineInText = false;
};

struct ConversionContext;

// Transforms the line and writes it; its return byte is written as a return.
void TransformLine(ConversionContext& cc, const ShortString& line);
