// Checks a language tag's form subtag by subtag and gives each subtag the
// case its kind is written in.
#include "text/language_tag.h"

#include <cstddef>

#include "text/ascii_case.h"

namespace {

constexpr std::size_t kLongestSubtag = 8;
constexpr std::size_t kShortestLanguage = 2;
// Four letters are kept for the future, not a language.
constexpr std::size_t kReservedLength = 4;
// A tag longer than this is no language a reader knows.
constexpr std::size_t kLongestTag = 64;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllOf(std::string_view s, bool (*test)(char)) {
  for (char c : s)
    if (!test(c)) return false;
  return true;
}

bool IsAlphanumeric(char c) { return IsLetter(c) || IsDigit(c); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// After the language: a script of four letters is capitalised, a region of
// two letters upper-cased; the rest, and everything after a singleton such
// as x or u, is lower case.
std::string SubtagInCase(std::string_view subtag, bool afterSingleton) {
  std::string out = Lower(subtag);
  if (afterSingleton) return out;
  if (subtag.size() == 4 && AllOf(subtag, IsLetter)) out[0] = UpperAscii(out[0]);
  if (subtag.size() == 2 && AllOf(subtag, IsLetter))
    for (char& c : out) c = UpperAscii(c);
  return out;
}

}  // namespace

std::string CanonicalLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > kLongestTag) return "";
  std::string out;
  bool afterSingleton = false;
  bool singletonOpen = false;  // a singleton still waits for its subtag
  std::size_t index = 0;
  while (true) {
    const std::size_t hyphen = tag.find('-');
    const std::string_view subtag = tag.substr(0, hyphen);
    if (subtag.empty() || subtag.size() > kLongestSubtag || !AllOf(subtag, IsAlphanumeric)) return "";
    const bool singleton = subtag.size() == 1;
    if (index == 0) {
      const bool privateUse = singleton && LowerAscii(subtag[0]) == 'x';
      const bool language =
          subtag.size() >= kShortestLanguage && subtag.size() != kReservedLength && AllOf(subtag, IsLetter);
      if (!privateUse && !language) return "";
      out = Lower(subtag);
      afterSingleton = singletonOpen = privateUse;
    } else {
      if (singleton && singletonOpen) return "";
      out += '-';
      out += SubtagInCase(subtag, afterSingleton || singleton);
      if (singleton) afterSingleton = true;
      singletonOpen = singleton;
    }
    ++index;
    if (hyphen == std::string_view::npos) break;
    tag.remove_prefix(hyphen + 1);
  }
  return singletonOpen ? "" : out;
}

std::string LocaleLanguageTag(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return "";
  std::string tag(locale);
  for (char& c : tag)
    if (c == '_') c = '-';
  return CanonicalLanguageTag(tag);
}
