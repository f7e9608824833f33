// UTF-8 read strictly, a byte at a time, across the ends of blocks: the
// step that every reader of UTF-8 text takes, and the check that tells
// UTF-8 text from code page 437.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

enum class Utf8Step {
  Pending,       // the byte belongs to a sequence not yet whole
  Done,          // sequence.code holds a whole character
  Invalid,       // the byte is no UTF-8 and is spent
  InvalidAgain,  // the sequence before the byte was cut short; the byte starts afresh
};

Utf8Step FeedUtf8(Utf8Sequence& s, std::uint8_t b);
// The first byte from `from` on that is not ASCII; n when there is none.
std::size_t AsciiEnd(const std::uint8_t* in, std::size_t from, std::size_t n);

// The length in bytes of the UTF-8 character that text begins with, and
// the character; 0 and U+0000 when it begins with no whole character.
std::size_t Utf8CharacterLength(std::string_view text);
char32_t Utf8CharacterAt(std::string_view text);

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
