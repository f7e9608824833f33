// The structured file's own bytes: the marks it writes for hyphens, signs,
// attributes and spaces, and the characters its line rules look for. Every
// stage of the conversion names them from here.
#pragma once

#include <cstdint>

constexpr std::uint8_t Blank = 0x20;
constexpr std::uint8_t TabChar = 0x09;
constexpr std::uint8_t Hyphen = 0x2D;
constexpr std::uint8_t CommandChar = 0x40;  // "@" lines are commands; "@-" is a soft hyphen
constexpr std::uint8_t FullStop = 0x2E;

// A hyphen that never becomes a hyphen code. The transformation also uses
// the byte to hold, while it decides, a hyphen that must stay plain.
constexpr std::uint8_t KeepHyphenMark = 0x01;
constexpr std::uint8_t PlainHyphenMark = 0xF6;
constexpr std::uint8_t SoftHyphenMark = 0xF7;
constexpr std::uint8_t HardSpaceMark = 0xFA;
// The no-break space of code page 437, written as a hard space too.
constexpr std::uint8_t NoBreakSpace = 0xFF;

// Section and paragraph signs, each with a low and a high byte.
constexpr std::uint8_t SectionMark = 0x15;
constexpr std::uint8_t ParagraphMark = 0x14;
constexpr std::uint8_t SectionMarkHigh = 0xE8;
constexpr std::uint8_t ParagraphMarkHigh = 0xE3;

constexpr std::uint8_t BoldOnMark = 0x9D;
constexpr std::uint8_t BoldOffMark = 0x9C;
constexpr std::uint8_t RaiseMark = 0xBE;
constexpr std::uint8_t LowerMark = 0xBF;
// Underline on and off whatever the underline characters are.
constexpr std::uint8_t UnderlineOnMark = 0x94;
constexpr std::uint8_t UnderlineOffMark = 0x95;

// The return bytes the reader closes each delivered line with.
constexpr std::uint8_t HardReturnByte = 0x0A;
constexpr std::uint8_t SoftReturnByte = 0x0D;

// Footnotes stand between "@**" and a backslash.
constexpr const char* FootnoteOpenMark = "@**";
constexpr std::uint8_t FootnoteCloseChar = '\\';
