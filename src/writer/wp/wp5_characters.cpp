// One table of every character the 5.0 writer can show: the rows made from
// the character table, then the code page 437 characters over them, so that
// those keep the codes documents have had all along even where the table
// knows a lower set (the square root stays 7,4 beside 5,14).
#include "writer/wp/wp5_characters.h"

#include "text/cp437_unicode.h"
#include "writer/wp/wp5_character_table.h"

namespace {

constexpr std::size_t kAllRows = kWp5TableCharacters.size() + kWp5Cp437Chars.size();

constexpr std::array<Wp5CharacterRow, kAllRows> AllRows() {
  std::array<Wp5CharacterRow, kAllRows> rows{};
  std::size_t n = 0;
  for (const Wp5CharacterRow& row : kWp5TableCharacters) rows[n++] = row;
  for (std::size_t i = 0; i < kWp5Cp437Chars.size(); ++i) rows[n++] = {kCp437Unicode[i], kWp5Cp437Chars[i]};
  return rows;
}

constexpr std::array<Wp5CharacterRow, kAllRows> kAll = AllRows();
static_assert(AllRowsHoldValues(kAll), "set 0, number 0 stands for none");
constexpr auto kPages = MakeCharacterPages<PagesOf(kAll)>(kAll);

}  // namespace

std::optional<Wp5Char> Wp5CharacterOf(char32_t c) {
  const Wp5Char w = LookUp(kPages, c);
  if (w == Wp5Char{}) return std::nullopt;
  return w;
}
