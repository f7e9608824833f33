// The bytes that carry a Unicode outline's characters through the
// conversion. The conversion's rules look at bytes, and the outline's marks
// are code page 437 bytes, so each character of a UTF-8 outline is given a
// byte of its own that is no mark: its code page 437 byte while that is free,
// else another free one. Once the free bytes are spent, a character travels
// as three bytes, a carrier byte and two digit bytes, all of them free bytes,
// which the line reader never cuts apart. The table maps bytes to characters,
// not the other way, since a character may arrive after its byte was lent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

struct DocumentCodePage {
  // Filled by the conversion before the outline is read: the bytes that are
  // no mark and no underline character, and so may be lent.
  std::array<bool, 256> free{};
  // The underline characters as the settings name them, and the bytes they
  // take in a Unicode outline (an ASCII one stands for itself); -1 for one
  // that found no byte.
  char32_t underlineOnCharacter = 0;
  char32_t underlineOffCharacter = 0;
  int underlineOnByte = -1;
  int underlineOffByte = -1;
  // Whether the document's format shows a character (as itself or as a
  // transliteration); one that it cannot show becomes "?".
  std::function<bool(char32_t)> shows;

  // The character of each byte lent so far; 0 for a byte not lent.
  std::array<char32_t, 256> characters{};
  // The carrier byte, the digit bytes and the value of each digit byte.
  std::uint8_t carrier = 0;
  std::vector<std::uint8_t> digits;
  std::array<std::uint8_t, 256> digitValue{};
  // The characters that travel as carried sequences, by their number.
  std::vector<char32_t> carried;

  // What each character seen so far became: its byte, kCarried + its
  // number, or kReplaced; 0 for one not seen yet. The characters of two
  // bytes of UTF-8 (Latin, Greek, Cyrillic, Hebrew, Arabic) are looked up
  // directly.
  std::array<std::uint32_t, 0x800> directCodes{};
  std::unordered_map<char32_t, std::uint32_t> codes;
  int nextFree = 0x80;
};

constexpr std::uint32_t kCarried = 0x100;
constexpr std::uint32_t kReplaced = 0xFFFFFFFF;
// The bytes of a carried sequence.
constexpr int kCarriedLength = 3;

// Chooses the carrier and digit bytes from the free bytes, once they are
// known, and lends the underline characters their bytes.
void SettleCodePage(DocumentCodePage& page);
// The code of a character that is no ASCII, no sign and no underline
// character: found, or made on its first appearance.
std::uint32_t CodeOf(DocumentCodePage& page, char32_t c);
// The character that a carried sequence stands for: the two bytes after the
// carrier. 0 when they are no digits or name no carried character.
char32_t CarriedCharacter(const DocumentCodePage& page, std::uint8_t high, std::uint8_t low);
