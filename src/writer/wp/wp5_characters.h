// The WordPerfect 5.0 extended character that shows a Unicode character: one
// table of every character the 5.0 writer can show, the rows made from the
// character table at build time, then the code page 437 characters over
// them, so that those keep the codes documents have had all along even
// where the table knows a lower set (the square root stays 7,4 beside 5,14).
// The lookup is inline: a code page 437 outline of accented words calls it
// for every third byte.
#pragma once

#include "text/cp437_unicode.h"
#include "writer/wp/character_pages.h"
#include "writer/wp/wp5_character_table.h"
#include "writer/wp/wp5_codes.h"

// Set 0, number 0: what no character from U+0080 up is.
constexpr Wp5Char kNoWp5Char{};

constexpr std::size_t kWp5AllRows = kWp5TableCharacters.size() + kWp5Cp437Chars.size();

constexpr std::array<CharacterRow<Wp5Char>, kWp5AllRows> Wp5AllRows() {
  std::array<CharacterRow<Wp5Char>, kWp5AllRows> rows{};
  std::size_t n = 0;
  for (const CharacterRow<Wp5Char>& row : kWp5TableCharacters) rows[n++] = row;
  for (std::size_t i = 0; i < kWp5Cp437Chars.size(); ++i) rows[n++] = {kCp437Unicode[i], kWp5Cp437Chars[i]};
  return rows;
}

inline constexpr std::array<CharacterRow<Wp5Char>, kWp5AllRows> kWp5All = Wp5AllRows();
static_assert(AllRowsHoldValues(kWp5All) && kNoWp5Char == Wp5Char{}, "set 0, number 0 stands for none");
inline constexpr auto kWp5CharacterPages = MakeCharacterPages<PagesOf(kWp5All)>(kWp5All);

// The character (set, number) that libwpd reads as c, for c from U+0080 up:
// a character of code page 437 as the 5.0 writer has always written it,
// another the one of the lowest set that reads as c; kNoWp5Char when no
// character of WordPerfect 5.0 does.
inline Wp5Char Wp5CharacterOf(char32_t c) { return LookUp(kWp5CharacterPages, c); }
