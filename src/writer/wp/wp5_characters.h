// The WordPerfect 5.0 extended character that shows a Unicode character.
#pragma once

#include <optional>

#include "writer/wp/character_pages.h"
#include "writer/wp/wp5_codes.h"

// A row of the table made at build time from wp5-characters.tsv.
using Wp5CharacterRow = CharacterRow<Wp5Char>;

// The character (set, number) that libwpd reads as c, for c from U+0080 up:
// a character of code page 437 as the 5.0 writer has always written it,
// another the one of the lowest set that reads as c; none when no character
// of WordPerfect 5.0 does.
std::optional<Wp5Char> Wp5CharacterOf(char32_t c);
