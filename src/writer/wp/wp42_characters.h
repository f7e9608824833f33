// The code page 437 byte that a WordPerfect 4.2 document holds for a Unicode
// character: code page 437 read backwards. The lookup is inline, as the
// writer's characters were when they were bytes.
#pragma once

#include <cstdint>

#include "text/cp437_unicode.h"
#include "writer/wp/character_pages.h"

constexpr std::array<CharacterRow<std::uint8_t>, kCp437Unicode.size()> Wp42CharacterRows() {
  std::array<CharacterRow<std::uint8_t>, kCp437Unicode.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {kCp437Unicode[i], static_cast<std::uint8_t>(kFirstCp437TableByte + i)};
  }
  return rows;
}

inline constexpr auto kWp42CharacterRows = Wp42CharacterRows();
static_assert(AllRowsHoldValues(kWp42CharacterRows), "byte 0 stands for none");
inline constexpr auto kWp42CharacterPages = MakeCharacterPages<PagesOf(kWp42CharacterRows)>(kWp42CharacterRows);

// The byte from 0x80 to 0xFE whose code page 437 character is c; 0 for a
// character code page 437 lacks there.
inline std::uint8_t Wp42CharacterByte(char32_t c) { return LookUp(kWp42CharacterPages, c); }
