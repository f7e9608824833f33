// Where the text read from UTF-8 stands, and the characters that became
// "?" on the way: how many, and where the first of them stood.
#pragma once

#include <cstddef>
#include <cstdint>

struct ReplacedText {
  std::int64_t replaced = 0;
  // Where the first of them stood, from 1; the column counts characters.
  std::int64_t firstLine = 0;
  std::int64_t firstColumn = 0;
  // Where the text stands, kept only until the first character is replaced.
  // Lines end as the line reader ends them: CR LF, a lone CR or a lone LF.
  std::int64_t line = 1;
  std::int64_t column = 0;
  bool afterCr = false;
};

// One character written; only its being a line end counts.
void TrackCharacter(ReplacedText& r, char32_t c);
// A run of ASCII written as it stands.
void TrackAscii(ReplacedText& r, const std::uint8_t* in, std::size_t n);
// A character replaced by "?" at the place reached.
void NoteReplaced(ReplacedText& r);
