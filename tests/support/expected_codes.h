// The WordPerfect codes as the tests expect them, written in literal hex from
// the formats' own tables, never from the program's: a wrong byte in the
// program's tables then fails the tests that meet it.
#pragma once

#include <cstdint>
#include <string>

#include "support/byte_notation.h"

namespace wp42 {

inline const std::string kHardReturn = Bytes("0A");
inline const std::string kSoftReturn = Bytes("0D");
inline const std::string kTab = Bytes("09");
inline const std::string kCenterEnd = Bytes("83");
inline const std::string kCenter = Bytes("C3 00 00 00 C3");
inline const std::string kSpacing1 = Bytes("C1 00 02 C1");
inline const std::string kSpacing2 = Bytes("C1 00 04 C1");
inline const std::string kIndent = Bytes("CC 00 00 CC");
inline const std::string kLeftRightIndent = Bytes("E0 00 0A E0");
inline const std::string kIndentEnd = Bytes("DE 00 00 DE");
inline const std::string kProtectOn = Bytes("EC 00 00 EC");
inline const std::string kProtectOff = Bytes("EC 01 00 EC");
inline const std::string kFootnoteStart = Bytes("E2 00 00 00 01 01 01 01 FF 00 00 8D");
inline const std::string kFootnoteEnd = Bytes("E2");

// EF, the level byte (plus 0x80 when fixed), fifteen 00, EF.
inline std::string Number(std::uint8_t levelByte) {
  return Bytes("EF") + std::string(1, static_cast<char>(levelByte)) + std::string(15, '\0') + Bytes("EF");
}

}  // namespace wp42

namespace wp5 {

inline const std::string kTab = Bytes("C1 00 00 00 00 00 00 00 C1");
inline const std::string kCenter = Bytes("C1 E0 00 00 00 00 00 00 C1");
inline const std::string kSpacing1 = Bytes("D0 02 08 00 00 00 00 01 08 00 02 D0");
inline const std::string kSpacing2 = Bytes("D0 02 08 00 00 00 00 02 08 00 02 D0");
inline const std::string kIndent = Bytes("C2 00 00 00 00 00 00 00 00 00 C2");
inline const std::string kIndentEnd = Bytes("C6 00 00 00 00 C6");
inline const std::string kProtectOn = Bytes("C5 00 00 00 C5");
inline const std::string kProtectOff = Bytes("C5 01 00 00 C5");

inline const std::string kPrefix = Bytes(
    "FF 57 50 43 42 00 00 00 01 0A 00 00 00 00 00 00 FB FF 05 00 32 00 00 00 00 00") + std::string(40, '\0');

// D8 01 18 00, the level byte (plus 0x80 when fixed), nineteen 00, 18 00 01 D8.
inline std::string Number(std::uint8_t levelByte) {
  return Bytes("D8 01 18 00") + std::string(1, static_cast<char>(levelByte)) + std::string(19, '\0') +
         Bytes("18 00 01 D8");
}

// The footnote packet around text as the document holds it: its size, the
// bytes after the first size field, is the text's length plus 20.
inline std::string Footnote(const std::string& text) {
  const std::size_t size = text.size() + 20;
  const std::string sizeField = {static_cast<char>(size & 0xFF), static_cast<char>(size >> 8)};
  return Bytes("D6 00") + sizeField + Bytes("00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D") + text + sizeField +
         Bytes("00 D6");
}

}  // namespace wp5
