// Language tags: their form, their usual case, and what a locale names.
#include <gtest/gtest.h>

#include <string>

#include "text/language_tag.h"

namespace {

struct TagCase {
  const char* given;
  const char* written;  // empty: refused
};

TEST(LanguageTag, KeepsAWellFormedTagInItsUsualCase) {
  const TagCase cases[] = {
      {"en", "en"},
      {"EN-gb", "en-GB"},
      {"de-ch", "de-CH"},
      {"sr-latn-rs", "sr-Latn-RS"},
      {"ZH-HANT-TW", "zh-Hant-TW"},
      {"es-419", "es-419"},
      {"gsw", "gsw"},
      {"de-DE-1996", "de-DE-1996"},
      {"en-US-u-CA-gregory", "en-US-u-ca-gregory"},
      {"x-KLINGON", "x-klingon"},
      {"en-x-Tech-AB", "en-x-tech-ab"},
  };
  for (const TagCase& c : cases) EXPECT_EQ(CanonicalLanguageTag(c.given), c.written) << c.given;
}

TEST(LanguageTag, RefusesWhatIsNoTag) {
  for (const char* bad : {"", "e", "en-", "-en", "en--gb", "en_GB", "e1", "abcd", "en-abcdefghi", "en gb", "en-u",
                          "en-u-x-a", "x", "x-", "1en", "de-CH\n", "en-GB;", "ℵ"})
    EXPECT_EQ(CanonicalLanguageTag(bad), "") << bad;
  EXPECT_EQ(CanonicalLanguageTag(std::string(65, 'a')), "");
}

TEST(LanguageTag, ALocaleNamesItsLanguageWithoutCodesetOrModifier) {
  const TagCase cases[] = {
      {"de_CH.UTF-8", "de-CH"}, {"fr_FR@euro", "fr-FR"}, {"de_AT.ISO-8859-1@euro", "de-AT"},
      {"pt_BR", "pt-BR"},       {"ja", "ja"},            {"sr_RS@latin", "sr-RS"},
      {"C", ""},                {"C.UTF-8", ""},         {"POSIX", ""},
      {"", ""},                 {"en_US.", "en-US"},     {"/usr/share/locale", ""},
      {"english", "english"},   {"e_X", ""},
  };
  for (const TagCase& c : cases) EXPECT_EQ(LocaleLanguageTag(c.given), c.written) << c.given;
}

}  // namespace
