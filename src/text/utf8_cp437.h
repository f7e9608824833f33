// UTF-8 text in, the code page 437 bytes of its characters out. The outline's
// marks are code page 437 bytes, so an outline saved as UTF-8 becomes those
// bytes before the line reader sees it, and every mark keeps its meaning.
#pragma once

#include <cstddef>
#include <cstdint>

// The code page 437 byte of a Unicode character; -1 when it has none. ASCII
// stays as it is; the no-break space is 0xFF, the outline's hard space; § and
// ¶ are 0x15 and 0x14, the outline's signs.
int Cp437ByteOf(char32_t c);

// A UTF-8 sequence being read, byte by byte, across the ends of blocks.
struct Utf8Sequence {
  char32_t code = 0;
  int needed = 0;  // continuation bytes still to come
  int taken = 0;   // bytes of the sequence read so far
  // The range the next continuation byte must lie in, so that overlong
  // forms, surrogates and code points past U+10FFFF are refused.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
};

struct Utf8ToCp437 {
  Utf8Sequence sequence;
  bool atStart = true;  // a byte-order mark counts only as the first character
  // Characters that code page 437 lacks, and bytes that are no UTF-8: each
  // became "?".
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

// The most bytes that n bytes of UTF-8 become: a sequence cut short by the
// end of the last block may add its "?".
constexpr std::size_t MaxCp437Bytes(std::size_t n) { return n + 1; }

// Turns n bytes of UTF-8 into code page 437 at out, which holds at least
// MaxCp437Bytes(n) bytes, and returns how many it wrote. A sequence cut by
// the end of the block is finished by the next one.
std::size_t Utf8ToCp437Block(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n, std::uint8_t* out);
// Text that is ASCII through and through, which reads the same in both
// encodings, passed on while auto has not decided yet: only where it ends
// counts, for the place of a later "?".
void NoteAsciiText(Utf8ToCp437& d, const std::uint8_t* in, std::size_t n);
// At the end of the text: a sequence still cut short becomes "?". Returns the
// number of bytes written at out (0 or 1).
std::size_t FinishUtf8ToCp437(Utf8ToCp437& d, std::uint8_t* out);

// Whether text is valid UTF-8 and holds a character of more than one byte,
// fed a block at a time.
struct Utf8Check {
  Utf8Sequence sequence;
  bool valid = true;
  bool multiByte = false;
};
// False once the bytes fed so far are no valid UTF-8.
bool CheckUtf8Block(Utf8Check& check, const std::uint8_t* in, std::size_t n);
// True when the whole text was valid UTF-8 and held a multi-byte character.
bool Utf8CheckSaysUtf8(const Utf8Check& check);
