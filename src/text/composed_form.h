// Unicode's composed form (NFC) over a stream of characters: a character is
// held, with the combining marks after it, until a character comes that
// cannot change it, and is then written composed, so that an "e" followed
// by a combining acute accent is one "é".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Unicode's stream-safe text format holds at most 30 combining marks after
// a character; a longer run is composed in pieces.
constexpr std::size_t kMaxHeldCharacters = 32;

struct ComposedForm {
  std::array<char32_t, kMaxHeldCharacters> held{};
  std::size_t count = 0;
  // What is known of each character of up to two bytes of UTF-8, looked up
  // once: kKnown, and kStarts and kStaysAlone where they hold.
  std::array<std::uint8_t, 0x800> known{};
};

// Whether c begins a new piece of text: a character that composes with
// nothing before it and is not moved in front of it.
bool StartsComposition(ComposedForm& f, char32_t c);
// Whether an ASCII character may still take a combining mark after it.
bool AsciiComposes(std::uint8_t c);

// The held characters in composed form, written to out (room for
// kMaxComposedCharacters); returns how many. Nothing is held afterwards. A
// canonical decomposition is at most four characters long; the fifth place
// is room for a character that utf8proc refuses, kept as it is.
constexpr std::size_t kMaxComposedCharacters = 5 * kMaxHeldCharacters;
std::size_t ReleaseComposed(ComposedForm& f, char32_t* out);
