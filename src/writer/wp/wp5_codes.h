// Every WordPerfect 5.0 code the 5.0 writer writes, as the bytes a reader of
// the format checks them by. A fixed-length code begins and ends with the
// same byte. A variable-length code is: code, subcode, 16-bit size, data, the
// size again, subcode, code; the size counts the bytes after the first size
// field. All 16-bit values are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "writer/wp/wp_fixed_codes.h"

#include "writer/document_writer.h"

// Puts a 16-bit value into a code or the prefix, low byte first.
inline void PutWp5Word(std::uint8_t* at, std::size_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Returns, and the byte after a centred line.
constexpr std::uint8_t kWp5HardReturn = 0x0A;
constexpr std::uint8_t kWp5SoftReturn = 0x0D;
constexpr std::uint8_t kWp5CenterEnd = 0x83;
// A hard page break: the outline's own form feed byte.
constexpr std::uint8_t kWp5HardPage = 0x0C;

// Tabs and centring: one code, the centre with its second byte E0.
constexpr std::array<std::uint8_t, 9> kWp5TabCode = {0xC1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC1};
constexpr std::array<std::uint8_t, 9> kWp5CenterCode = {0xC1, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC1};

// Spacing: old spacing at bytes 4-5 (always 0), new at 6-7: 256 x whole + fraction.
constexpr std::array<std::uint8_t, 12> kWp5SpacingCode = {0xD0, 0x02, 0x08, 0x00, 0x00, 0x00,
                                                         0x00, 0x00, 0x08, 0x00, 0x02, 0xD0};
constexpr int kWp5SpacingNewField = 6;
static_assert(kWp5SpacingCode[kWp5SpacingNewField] == 0, "the new spacing has no fraction of a line");

// Numbering, indents, protection. The level is the 16-bit field at byte 4.
constexpr std::array<std::uint8_t, 28> kWp5ParagraphNumber = {0xD8, 0x01, 0x18, 0x00, 0x00, 0, 0, 0, 0, 0,
                                                             0,    0,    0,    0,    0,    0, 0, 0, 0, 0,
                                                             0,    0,    0,    0,    0x18, 0x00, 0x01, 0xD8};
constexpr int kWp5ParagraphNumberLevelField = 4;  // the level, plus 0x80 for a fixed number
constexpr std::array<std::uint8_t, 11> kWp5IndentCode = {0xC2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC2};
constexpr std::array<std::uint8_t, 11> kWp5LeftRightIndentCode = {0xC2, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xC2};
constexpr std::array<std::uint8_t, 6> kWp5IndentEnd = {0xC6, 0x00, 0x00, 0x00, 0x00, 0xC6};
constexpr std::array<std::uint8_t, 5> kWp5ProtectOn = {0xC5, 0x00, 0x00, 0x00, 0xC5};
constexpr std::array<std::uint8_t, 5> kWp5ProtectOff = {0xC5, 0x01, 0x00, 0x00, 0xC5};

// Footnotes: one variable-length packet, the start before the footnote's
// text and the end after it; the size at bytes 2-3 of the start and 0-1 of
// the end counts from after the first size field to the packet's last byte.
constexpr std::array<std::uint8_t, 20> kWp5FootnoteStart = {0xD6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0x00, 0xC8, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x8D};
constexpr int kWp5FootnoteStartSizeField = 2;
constexpr std::array<std::uint8_t, 4> kWp5FootnoteEnd = {0x00, 0x00, 0x00, 0xD6};
constexpr int kWp5FootnoteEndSizeField = 0;
// The largest size the 16-bit field holds.
constexpr int kWp5MaxFootnoteSize = 0xFFFF;

// Attributes: C3 on, C4 off; the middle byte names the attribute.
constexpr std::array<std::uint8_t, 3> kWp5BoldOn = {0xC3, 0x0C, 0xC3};
constexpr std::array<std::uint8_t, 3> kWp5BoldOff = {0xC4, 0x0C, 0xC4};
constexpr std::array<std::uint8_t, 3> kWp5UnderlineOn = {0xC3, 0x0E, 0xC3};
constexpr std::array<std::uint8_t, 3> kWp5UnderlineOff = {0xC4, 0x0E, 0xC4};
constexpr std::array<std::uint8_t, 3> kWp5SuperscriptOn = {0xC3, 0x05, 0xC3};
constexpr std::array<std::uint8_t, 3> kWp5SuperscriptOff = {0xC4, 0x05, 0xC4};
constexpr std::array<std::uint8_t, 3> kWp5SubscriptOn = {0xC3, 0x06, 0xC3};
constexpr std::array<std::uint8_t, 3> kWp5SubscriptOff = {0xC4, 0x06, 0xC4};

// Each code is written out whole: an initializer one byte short would leave
// a zero where the closing byte belongs.
template <std::size_t N>
constexpr bool Wp5Closed(const std::array<std::uint8_t, N>& code) { return code.front() == code.back(); }
static_assert(Wp5Closed(kWp5TabCode) && Wp5Closed(kWp5CenterCode) && Wp5Closed(kWp5SpacingCode));
static_assert(Wp5Closed(kWp5ParagraphNumber) && Wp5Closed(kWp5IndentCode) && Wp5Closed(kWp5LeftRightIndentCode));
static_assert(Wp5Closed(kWp5IndentEnd) && Wp5Closed(kWp5ProtectOn) && Wp5Closed(kWp5ProtectOff));
static_assert(kWp5FootnoteStart.back() == 0x8D && kWp5FootnoteEnd.back() == kWp5FootnoteStart.front());
static_assert(Wp5Closed(kWp5BoldOn) && Wp5Closed(kWp5BoldOff) && Wp5Closed(kWp5UnderlineOn) && Wp5Closed(kWp5UnderlineOff));
static_assert(Wp5Closed(kWp5SuperscriptOn) && Wp5Closed(kWp5SuperscriptOff) && Wp5Closed(kWp5SubscriptOn) &&
              Wp5Closed(kWp5SubscriptOff));

// Characters. C0 n s C0 is character n of character set s.
constexpr std::uint8_t kWp5HyphenCode = 0xA9;
constexpr std::uint8_t kWp5SoftHyphenCode = 0xAC;
constexpr std::uint8_t kWp5HardSpaceCode = 0xA0;
constexpr std::uint8_t kWp5ExtendedChar = 0xC0;
constexpr std::array<std::uint8_t, 4> kWp5SectionSign = {0xC0, 0x06, 0x04, 0xC0};
constexpr std::array<std::uint8_t, 4> kWp5ParagraphSign = {0xC0, 0x05, 0x04, 0xC0};
static_assert(Wp5Closed(kWp5SectionSign) && Wp5Closed(kWp5ParagraphSign));

constexpr WpFixedCodes kWp5FixedCodes = {
    .tab = kWp5TabCode,
    .indent = kWp5IndentCode,
    .leftRightIndent = kWp5LeftRightIndentCode,
    .indentEnd = kWp5IndentEnd,
    .centerOn = kWp5CenterCode,
    .centerOff = WpByte(kWp5CenterEnd),
    .protectOn = kWp5ProtectOn,
    .protectOff = kWp5ProtectOff,
    .hyphen = WpByte(kWp5HyphenCode),
    .softHyphen = WpByte(kWp5SoftHyphenCode),
    .hardSpace = WpByte(kWp5HardSpaceCode),
    .underlineOn = kWp5UnderlineOn,
    .underlineOff = kWp5UnderlineOff,
    .boldOn = kWp5BoldOn,
    .boldOff = kWp5BoldOff,
    .softReturn = WpByte(kWp5SoftReturn),
    .hardReturn = WpByte(kWp5HardReturn),
    .hardPage = WpByte(kWp5HardPage),
};

// The WordPerfect 5.0 character (set, number) of each code-page 437 byte
// 0x80..0xFE, as libwpd reads it back; row r holds bytes 0x80 + 8r.. .
struct Wp5Char {
  std::uint8_t set;
  std::uint8_t number;
  constexpr bool operator==(const Wp5Char&) const = default;
};
constexpr std::array<Wp5Char, 127> kWp5Cp437Chars = {{
    {1, 38}, {1, 71}, {1, 41}, {1, 29}, {1, 31}, {1, 33}, {1, 35}, {1, 39},  // 0x80..0x87 Çüéâäàåç
    {1, 43}, {1, 45}, {1, 47}, {1, 53}, {1, 51}, {1, 55}, {1, 30}, {1, 34},  // 0x88..0x8F êëèïîìÄÅ
    {1, 40}, {1, 37}, {1, 36}, {1, 61}, {1, 63}, {1, 65}, {1, 69}, {1, 73},  // 0x90..0x97 ÉæÆôöòûù
    {1, 75}, {1, 62}, {1, 70}, {4, 19}, {4, 11}, {4, 12}, {4, 13}, {4, 14},  // 0x98..0x9F ÿÖÜ¢£¥₧ƒ
    {1, 27}, {1, 49}, {1, 59}, {1, 67}, {1, 57}, {1, 56}, {4, 15}, {4, 16},  // 0xA0..0xA7 áíóúñÑªº
    {4, 8}, {5, 16}, {6, 20}, {4, 17}, {4, 18}, {4, 7}, {4, 9}, {4, 10},  // 0xA8..0xAF ¿⌐¬½¼¡«»
    {3, 0}, {3, 1}, {3, 2}, {3, 9}, {3, 16}, {3, 40}, {3, 44}, {3, 35},  // 0xB0..0xB7 ░▒▓│┤╡╢╖
    {3, 31}, {3, 27}, {3, 20}, {3, 22}, {3, 23}, {3, 36}, {3, 32}, {3, 11},  // 0xB8..0xBF ╕╣║╗╝╜╛┐
    {3, 13}, {3, 17}, {3, 15}, {3, 14}, {3, 8}, {3, 18}, {3, 38}, {3, 42},  // 0xC0..0xC7 └┴┬├─┼╞╟
    {3, 24}, {3, 21}, {3, 28}, {3, 26}, {3, 25}, {3, 19}, {3, 29}, {3, 45},  // 0xC8..0xCF ╚╔╩╦╠═╬╧
    {3, 41}, {3, 43}, {3, 39}, {3, 37}, {3, 33}, {3, 30}, {3, 34}, {3, 46},  // 0xD0..0xD7 ╨╤╥╙╘╒╓╫
    {3, 47}, {3, 12}, {3, 10}, {3, 3}, {3, 7}, {3, 4}, {3, 6}, {3, 5},  // 0xD8..0xDF ╪┘┌█▄▌▐▀
    {8, 1}, {1, 23}, {8, 6}, {8, 33}, {8, 36}, {8, 37}, {6, 37}, {8, 41},  // 0xE0..0xE7 αßΓπΣσµτ
    {8, 44}, {8, 16}, {8, 50}, {8, 9}, {6, 19}, {8, 67}, {8, 11}, {6, 16},  // 0xE8..0xEF ΦΘΩδ∞φε∩
    {6, 14}, {6, 1}, {6, 3}, {6, 2}, {7, 0}, {7, 1}, {6, 8}, {6, 13},  // 0xF0..0xF7 ≡±≥≤⌠⌡÷≈
    {1, 14}, {6, 34}, {1, 1}, {7, 4}, {4, 21}, {4, 20}, {4, 2},  // 0xF8..0xFE °∙·√ⁿ²■
}};
static_assert(kWp5Cp437Chars.size() == kLastCp437Character - kFirstCp437Character + 1, "one entry for each byte");
