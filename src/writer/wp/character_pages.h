// A table from Unicode characters to small values, read in two steps: the
// page of 256 characters, then the character within it. A lookup costs two
// loads whatever the table holds, which keeps a character as cheap as it was
// when the writers took code page 437 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kCharactersPerPage = 256;
constexpr std::size_t kUnicodePages = (kLastCodePoint + 1) / kCharactersPerPage;

template <typename Value>
struct CharacterRow {
  char32_t c;
  Value value;
};

// Page 0 holds only Value{}, which stands for "none": every page without a
// character of the table points there.
template <typename Value, std::size_t PageCount>
struct CharacterPages {
  std::array<std::uint8_t, kUnicodePages> pageOf{};
  std::array<std::array<Value, kCharactersPerPage>, PageCount + 1> pages{};
};

template <typename Value, std::size_t PageCount>
constexpr Value LookUp(const CharacterPages<Value, PageCount>& table, char32_t c) {
  if (c > kLastCodePoint) return Value{};
  return table.pages[table.pageOf[c / kCharactersPerPage]][c % kCharactersPerPage];
}

// How many pages the rows fall on.
template <typename Value, std::size_t N>
constexpr std::size_t PagesOf(const std::array<CharacterRow<Value>, N>& rows) {
  std::array<bool, kUnicodePages> used{};
  std::size_t count = 0;
  for (const CharacterRow<Value>& row : rows) {
    if (!used[row.c / kCharactersPerPage]) ++count;
    used[row.c / kCharactersPerPage] = true;
  }
  return count;
}

// Whether every row is a real value of a real character, which a lookup can
// tell from "none".
template <typename Value, std::size_t N>
constexpr bool AllRowsHoldValues(const std::array<CharacterRow<Value>, N>& rows) {
  for (const CharacterRow<Value>& row : rows) {
    if (row.c > kLastCodePoint || row.value == Value{}) return false;
  }
  return true;
}

// PageCount is PagesOf(rows). Where two rows name one character, the later
// one holds.
template <std::size_t PageCount, typename Value, std::size_t N>
constexpr CharacterPages<Value, PageCount> MakeCharacterPages(const std::array<CharacterRow<Value>, N>& rows) {
  static_assert(PageCount < 0xFF, "a page's number is one byte");
  CharacterPages<Value, PageCount> table{};
  std::size_t next = 1;
  for (const CharacterRow<Value>& row : rows) {
    std::uint8_t& page = table.pageOf[row.c / kCharactersPerPage];
    if (page == 0) page = static_cast<std::uint8_t>(next++);
    table.pages[page][row.c % kCharactersPerPage] = row.value;
  }
  return table;
}
