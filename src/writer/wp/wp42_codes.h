// Every WordPerfect 4.2 code the 4.2 writer writes, as the bytes a reader of
// the format checks them by. A multi-byte 4.2 code begins and ends with the
// same byte; the fields that carry a value are named beside their code.
#pragma once

#include <array>
#include <cstdint>

#include "writer/wp/wp_fixed_codes.h"

// Returns, tabs and the byte after a centred line.
constexpr std::uint8_t kWp42HardReturn = 0x0A;
constexpr std::uint8_t kWp42SoftReturn = 0x0D;
constexpr std::uint8_t kWp42Tab = 0x09;
constexpr std::uint8_t kWp42CenterEnd = 0x83;
// A hard page break: the outline's own form feed byte.
constexpr std::uint8_t kWp42HardPage = 0x0C;

// Spacing and centring.
constexpr std::array<std::uint8_t, 4> kWp42SpacingCode = {0xC1, 0x00, 0x00, 0xC1};
constexpr int kWp42SpacingField = 2;  // two times the spacing: 02 single, 04 double
constexpr std::array<std::uint8_t, 5> kWp42CenterCode = {0xC3, 0x00, 0x00, 0x00, 0xC3};

// Numbering, indents, protection.
constexpr std::array<std::uint8_t, 18> kWp42ParagraphNumber = {0xEF, 0x00, 0, 0, 0, 0, 0, 0, 0,
                                                              0,    0,    0, 0, 0, 0, 0, 0, 0xEF};
constexpr int kWp42ParagraphNumberLevelField = 1;  // the level, plus 0x80 for a fixed number
constexpr std::array<std::uint8_t, 4> kWp42IndentCode = {0xCC, 0x00, 0x00, 0xCC};
constexpr std::array<std::uint8_t, 4> kWp42LeftRightIndentCode = {0xE0, 0x00, 0x0A, 0xE0};
constexpr std::array<std::uint8_t, 4> kWp42IndentEnd = {0xDE, 0x00, 0x00, 0xDE};
constexpr std::array<std::uint8_t, 4> kWp42ProtectOn = {0xEC, 0x00, 0x00, 0xEC};
constexpr std::array<std::uint8_t, 4> kWp42ProtectOff = {0xEC, 0x01, 0x00, 0xEC};

// Footnotes: the start code opens the footnote's text, the end byte closes it.
constexpr std::array<std::uint8_t, 12> kWp42FootnoteStart = {0xE2, 0x00, 0x00, 0x00, 0x01, 0x01,
                                                            0x01, 0x01, 0xFF, 0x00, 0x00, 0x8D};
constexpr std::uint8_t kWp42FootnoteEnd = 0xE2;

// Attributes: 4.2's own codes are the bytes the outline marks them with.
constexpr std::uint8_t kWp42UnderlineOn = 0x94;
constexpr std::uint8_t kWp42UnderlineOff = 0x95;
constexpr std::uint8_t kWp42BoldOn = 0x9D;
constexpr std::uint8_t kWp42BoldOff = 0x9C;
constexpr std::uint8_t kWp42Raise = 0xBE;
constexpr std::uint8_t kWp42Lower = 0xBF;

// Characters. An extended character c is E1 c E1.
constexpr std::uint8_t kWp42HyphenCode = 0xA9;
constexpr std::uint8_t kWp42SoftHyphenCode = 0xAC;
constexpr std::uint8_t kWp42HardSpaceCode = 0xA0;
constexpr std::uint8_t kWp42ExtendedChar = 0xE1;
constexpr std::uint8_t kWp42SectionChar = 0x15;
constexpr std::uint8_t kWp42ParagraphChar = 0x14;

// Each code is written out whole: an initializer one byte short would leave
// a zero where the closing byte belongs.
template <std::size_t N>
constexpr bool Wp42Closed(const std::array<std::uint8_t, N>& code) { return code.front() == code.back(); }
static_assert(Wp42Closed(kWp42SpacingCode) && Wp42Closed(kWp42CenterCode) && Wp42Closed(kWp42ParagraphNumber));
static_assert(Wp42Closed(kWp42IndentCode) && Wp42Closed(kWp42LeftRightIndentCode) && Wp42Closed(kWp42IndentEnd));
static_assert(Wp42Closed(kWp42ProtectOn) && Wp42Closed(kWp42ProtectOff));
static_assert(kWp42FootnoteStart.front() == kWp42FootnoteEnd && kWp42FootnoteStart.back() == 0x8D);

constexpr WpFixedCodes kWp42FixedCodes = {
    .tab = WpByte(kWp42Tab),
    .indent = kWp42IndentCode,
    .leftRightIndent = kWp42LeftRightIndentCode,
    .indentEnd = kWp42IndentEnd,
    .centerOn = kWp42CenterCode,
    .centerOff = WpByte(kWp42CenterEnd),
    .protectOn = kWp42ProtectOn,
    .protectOff = kWp42ProtectOff,
    .hyphen = WpByte(kWp42HyphenCode),
    .softHyphen = WpByte(kWp42SoftHyphenCode),
    .hardSpace = WpByte(kWp42HardSpaceCode),
    .underlineOn = WpByte(kWp42UnderlineOn),
    .underlineOff = WpByte(kWp42UnderlineOff),
    .boldOn = WpByte(kWp42BoldOn),
    .boldOff = WpByte(kWp42BoldOff),
    .softReturn = WpByte(kWp42SoftReturn),
    .hardReturn = WpByte(kWp42HardReturn),
    .hardPage = WpByte(kWp42HardPage),
};
