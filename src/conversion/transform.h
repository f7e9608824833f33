// Character transformation: the marks and characters of a delivered line of
// the structured file, told to the document writer one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/short_string.h"

// What a byte of the line is, once the steps have read it. Text is a byte of
// the outline still open to every later step; the others are decided.
enum class UnitKind : std::uint8_t {
  Text,
  Hyphen,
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
};

struct TransformUnit {
  std::uint8_t byte;
  UnitKind kind;
};

struct TransformState {
  // Per context: underlining is on at the end of what was transformed.
  bool UnderlineOpen[2] = {false, false};
  // The line between steps, and a run of plain text on its way to the
  // writer; both are reused from line to line.
  std::vector<TransformUnit> units;
  std::string text;
};

struct ConversionContext;

// Transforms the line and writes it; its return byte is written as a return.
void TransformLine(ConversionContext& cc, const ShortString& line);
