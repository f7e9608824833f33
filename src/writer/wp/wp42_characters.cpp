// Code page 437 read backwards, for the characters the 4.2 writer takes as
// Unicode.
#include "writer/wp/wp42_characters.h"

#include "text/cp437_unicode.h"
#include "writer/wp/character_pages.h"

namespace {

constexpr std::array<CharacterRow<std::uint8_t>, kCp437Unicode.size()> Cp437Rows() {
  std::array<CharacterRow<std::uint8_t>, kCp437Unicode.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {kCp437Unicode[i], static_cast<std::uint8_t>(kFirstCp437TableByte + i)};
  }
  return rows;
}

constexpr auto kRows = Cp437Rows();
static_assert(AllRowsHoldValues(kRows), "byte 0 stands for none");
constexpr auto kPages = MakeCharacterPages<PagesOf(kRows)>(kRows);

}  // namespace

std::uint8_t Wp42CharacterByte(char32_t c) { return LookUp(kPages, c); }
