// The ASCII transliteration of a character beyond ASCII, as glibc's iconv
// writes it for ASCII//TRANSLIT in the C.UTF-8 locale ("--" for an em dash,
// "EUR" for the euro sign). The table is made from glibc when the program is
// built, so a run needs neither a locale nor a gconv module.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// One row of the made table: the character's text is length bytes of the
// pool from at.
struct TransliterationEntry {
  char32_t c;
  std::uint16_t at;
  std::uint8_t length;
};

// The printable ASCII that stands for c, empty where iconv drops c (a
// combining accent); none where iconv has only "?".
std::optional<std::string_view> TransliterationOf(char32_t c);
