// Counts the headings by level and spells their labels: Roman numerals,
// letters and digits in the outline's order of levels.
#include "writer/html/html_numbers.h"

#include <algorithm>
#include <cstddef>

namespace {

enum class Style { UpperRoman, UpperLetter, Digits, LowerLetter, LowerRoman };

struct LevelLabel {
  Style style;
  const char* prefix;
  const char* suffix;
};
constexpr std::array<LevelLabel, kHeadingLevels> kLevelLabels = {{
    {Style::UpperRoman, "", "."},
    {Style::UpperLetter, "", "."},
    {Style::Digits, "", "."},
    {Style::LowerLetter, "", "."},
    {Style::Digits, "(", ")"},
    {Style::LowerLetter, "(", ")"},
    {Style::LowerRoman, "", ")"},
    {Style::LowerLetter, "", ")"},
    {Style::LowerRoman, "(", ")"},
}};

// Roman numerals end at 3999; a larger number, which only a huge outline
// reaches, is written in digits, rather than as a label of thousands of Ms.
constexpr int kLargestRoman = 3999;

std::string Roman(int n, bool upper) {
  if (n > kLargestRoman) return std::to_string(n);
  struct Numeral {
    int value;
    const char* upper;
    const char* lower;
  };
  static constexpr Numeral kNumerals[] = {{1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"}, {400, "CD", "cd"},
                                          {100, "C", "c"},  {90, "XC", "xc"},  {50, "L", "l"},  {40, "XL", "xl"},
                                          {10, "X", "x"},   {9, "IX", "ix"},   {5, "V", "v"},   {4, "IV", "iv"},
                                          {1, "I", "i"}};
  std::string s;
  for (const Numeral& numeral : kNumerals) {
    for (; n >= numeral.value; n -= numeral.value) s += upper ? numeral.upper : numeral.lower;
  }
  return s;
}

// A, B, ... Z, AA, AB, ...: the letters count as digits without a zero.
std::string Letters(int n, bool upper) {
  std::string s;
  for (; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>((upper ? 'A' : 'a') + (n - 1) % 26));
  return s;
}

std::string Spelt(int n, Style style) {
  switch (style) {
    case Style::UpperRoman: return Roman(n, true);
    case Style::LowerRoman: return Roman(n, false);
    case Style::UpperLetter: return Letters(n, true);
    case Style::LowerLetter: return Letters(n, false);
    case Style::Digits: break;
  }
  return std::to_string(n);
}

}  // namespace

NumberedHeading CountHeading(HeadingNumbers& numbers, int level) {
  const auto at = static_cast<std::size_t>(std::clamp(level, 0, kHeadingLevels - 1));
  ++numbers.counts[at];
  std::fill(numbers.counts.begin() + static_cast<std::ptrdiff_t>(at) + 1, numbers.counts.end(), 0);
  const LevelLabel& l = kLevelLabels[at];
  NumberedHeading heading{l.prefix + Spelt(numbers.counts[at], l.style) + l.suffix, "s"};
  for (std::size_t i = 0; i <= at; ++i) heading.id += (i > 0 ? "-" : "") + std::to_string(numbers.counts[i]);
  return heading;
}
