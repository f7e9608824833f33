// What CommonMark (with GitHub's footnotes, tables and strikethrough) would
// read as syntax in the outline's words, so that the words read back as
// they stand.
#pragma once

// Characters that mean something wherever they stand: each is written with
// a backslash before it.
constexpr bool EscapedAnywhere(char c) {
  switch (c) {
    case '*': case '_': case '`': case '[': case ']': case '<': case '&': case '!':
    case '|': case '~': case '^': case '#': case '\\':
      return true;
    default:
      return false;
  }
}

// Characters that begin a block (a list item, a quote, a heading's
// underline, a thematic break) as a line's first character.
constexpr bool EscapedAtLineStart(char c) { return c == '-' || c == '+' || c == '=' || c == '>'; }

// What ends the number of an ordered list item: "1." or "1)".
constexpr bool EndsListNumber(char c) { return c == '.' || c == ')'; }

constexpr bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The characters of an emoji's short name.
constexpr bool StartsEmojiName(char32_t c) {
  return IsAsciiDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || c == U'+' ||
         c == U'-';
}

// For the flanking rules of "**": ASCII punctuation, and every character
// beyond ASCII, which a delimiter beside it must treat as punctuation at
// worst.
constexpr bool FlanksAsPunctuation(char32_t c) {
  if (c >= 0x80) return true;
  return (c >= U'!' && c <= U'/') || (c >= U':' && c <= U'@') || (c >= U'[' && c <= U'`') || (c >= U'{' && c <= U'~');
}

// A printable ASCII character that means nothing in a line's middle, the
// colon aside, which may begin an emoji's short name.
constexpr bool IsPlain(char c) { return c > ' ' && c < 0x7F && c != ':' && !EscapedAnywhere(c); }
