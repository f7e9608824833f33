// UTF-8 text in, the code page 437 bytes of its characters out: for an
// outline that was saved from code page 437 as UTF-8, whose marks must stay
// marks, and for the code page 437 byte of a single character.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/replaced_text.h"
#include "text/utf8_sequence.h"

// The code page 437 byte of a Unicode character; -1 when it has none. ASCII
// stays as it is; the no-break space is 0xFF, the outline's hard space; § and
// ¶ are 0x15 and 0x14, the outline's signs.
int Cp437ByteOf(char32_t c);

struct Utf8ToCp437 {
  Utf8Sequence sequence;
  bool atStart = true;  // a byte-order mark counts only as the first character
  // Characters that code page 437 lacks, and bytes that are no UTF-8: each
  // became "?".
  ReplacedText text;
};

// The most bytes that n bytes of UTF-8 become: a sequence cut short by the
// end of the last block may add its "?".
constexpr std::size_t MaxCp437Bytes(std::size_t n) { return n + 1; }

// Turns n bytes of UTF-8 into code page 437 at out, which holds at least
// MaxCp437Bytes(n) bytes, and returns how many it wrote. A sequence cut by
// the end of the block is finished by the next one.
std::size_t Utf8ToCp437Block(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n, std::uint8_t* out);
// At the end of the text: a sequence still cut short becomes "?". Returns the
// number of bytes written at out (0 or 1).
std::size_t FinishUtf8ToCp437(Utf8ToCp437& d, std::uint8_t* out);
