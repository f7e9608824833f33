// Language tags (BCP 47) as a document records its language: checked for
// their form and written in their usual case, and the language a locale
// variable's value names.
#pragma once

#include <string>
#include <string_view>

// The language of a document that names none.
inline constexpr std::string_view kDefaultLanguage = "en";

// The tag in its usual case (de-CH, zh-Hant-TW, sr-Latn): subtags of one to
// eight letters and digits joined by hyphens, beginning with a language of
// two to eight letters or a private use part (x-...). Empty when the tag
// does not have that form.
std::string CanonicalLanguageTag(std::string_view tag);

// The tag of a locale such as de_CH.UTF-8@euro (codeset and modifier dropped,
// "_" turned into "-"); empty for C, POSIX and anything that gives no tag.
std::string LocaleLanguageTag(std::string_view locale);
