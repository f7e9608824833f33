// The code page 437 byte that a WordPerfect 4.2 document holds for a Unicode
// character.
#pragma once

#include <cstdint>

// The byte from 0x80 to 0xFE whose code page 437 character is c; 0 for a
// character code page 437 lacks there.
std::uint8_t Wp42CharacterByte(char32_t c);
