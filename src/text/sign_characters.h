// The characters beyond ASCII that keep a meaning of the outline whatever
// its encoding, and the code page 437 bytes that the conversion reads them
// as: the no-break space is a hard space, § and ¶ are the outline's signs,
// the soft hyphen is its soft hyphen.
#pragma once

#include <cstdint>

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kNoBreakSpaceCharacter = 0x00A0;
constexpr char32_t kSectionCharacter = 0x00A7;
constexpr char32_t kPilcrowCharacter = 0x00B6;
constexpr char32_t kSoftHyphenCharacter = 0x00AD;

constexpr std::uint8_t kHardSpaceByte = 0xFF;
constexpr std::uint8_t kSectionByte = 0x15;
constexpr std::uint8_t kPilcrowByte = 0x14;
constexpr std::uint8_t kSoftHyphenByte = 0xF7;

constexpr std::uint8_t kReplacementByte = '?';
