// Looks a character up in the transliteration table made at build time.
#include "writer/wp/transliteration.h"

#include <algorithm>

#include "writer/wp/transliteration_table.h"

namespace {

constexpr bool Sorted() {
  for (std::size_t i = 1; i < kTransliterations.size(); ++i) {
    if (kTransliterations[i - 1].c >= kTransliterations[i].c) return false;
  }
  return true;
}
static_assert(Sorted(), "the table is searched by halves");

}  // namespace

std::optional<std::string_view> TransliterationOf(char32_t c) {
  const auto at = std::lower_bound(kTransliterations.begin(), kTransliterations.end(), c,
                                   [](const TransliterationEntry& e, char32_t key) { return e.c < key; });
  if (at == kTransliterations.end() || at->c != c) return std::nullopt;
  return std::string_view(kTransliterationPool + at->at, at->length);
}
