// Character transformation: the marks and characters of a delivered line of
// the structured file, told to the document writer one by one, in one pass.
#pragma once

#include <array>
#include <cstdint>

#include "text/short_string.h"

// What a byte of the outline is. Hyphens and "@" are read with their
// neighbours; every other byte is what the run's class table says.
enum class ByteClass : std::uint8_t {
  Text,  // written as it stands
  Character,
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
  // Built once per run from the underline characters, before the first line.
  bool classesReady = false;
  std::array<ByteClass, 256> classes{};
  // What a hyphen that stays plain, and an "@" that is no soft hyphen, are:
  // text, or the underline character when one of them is.
  ByteClass plainDash = ByteClass::Text;
  ByteClass plainAt = ByteClass::Text;
};

struct ConversionContext;

// Transforms the line and writes it; its return byte is written as a return.
void TransformLine(ConversionContext& cc, const ShortString& line);
