// The structured file's own bytes: the marks it writes for hyphens, signs,
// attributes and spaces, and the characters its line rules look for. Every
// stage of the conversion names them from here.
#pragma once

#include <cstdint>

constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kTabChar = 0x09;
constexpr std::uint8_t kHyphen = 0x2D;
constexpr std::uint8_t kCommandChar = 0x40;  // "@" lines are commands; "@-" is a soft hyphen
constexpr std::uint8_t kFullStop = 0x2E;

// A hyphen that never becomes a hyphen code. The transformation also uses
// the byte to hold, while it decides, a hyphen that must stay plain.
constexpr std::uint8_t kKeepHyphenMark = 0x01;
constexpr std::uint8_t kPlainHyphenMark = 0xF6;
constexpr std::uint8_t kSoftHyphenMark = 0xF7;
constexpr std::uint8_t kHardSpaceMark = 0xFA;
// The no-break space of code page 437, written as a hard space too.
constexpr std::uint8_t kNoBreakSpace = 0xFF;

// Section and paragraph signs, each with a low and a high byte.
constexpr std::uint8_t kSectionMark = 0x15;
constexpr std::uint8_t kParagraphMark = 0x14;
constexpr std::uint8_t kSectionMarkHigh = 0xE8;
constexpr std::uint8_t kParagraphMarkHigh = 0xE3;

constexpr std::uint8_t kBoldOnMark = 0x9D;
constexpr std::uint8_t kBoldOffMark = 0x9C;
constexpr std::uint8_t kRaiseMark = 0xBE;
constexpr std::uint8_t kLowerMark = 0xBF;
// Underline on and off whatever the underline characters are.
constexpr std::uint8_t kUnderlineOnMark = 0x94;
constexpr std::uint8_t kUnderlineOffMark = 0x95;

// A form feed: the page ends there.
constexpr std::uint8_t kFormFeed = 0x0C;

// The return bytes the reader closes each delivered line with.
constexpr std::uint8_t kHardReturnByte = 0x0A;
constexpr std::uint8_t kSoftReturnByte = 0x0D;

// Footnotes stand between "@**" and a backslash.
constexpr const char* kFootnoteOpenMark = "@**";
constexpr std::uint8_t kFootnoteCloseChar = '\\';
