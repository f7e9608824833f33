// Spells a heading's number in its level's style.
#include "writer/outline_numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::array<LevelLabel, kLabelledLevels> kLevelLabels = {{
    {NumberStyle::UpperRoman, "", "."},
    {NumberStyle::UpperLetter, "", "."},
    {NumberStyle::Digits, "", "."},
    {NumberStyle::LowerLetter, "", "."},
    {NumberStyle::Digits, "(", ")"},
    {NumberStyle::LowerLetter, "(", ")"},
    {NumberStyle::LowerRoman, "", ")"},
    {NumberStyle::LowerLetter, "", ")"},
    {NumberStyle::LowerRoman, "(", ")"},
    {NumberStyle::LowerRoman, "(", ")"},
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

std::string Spelt(int n, NumberStyle style) {
  switch (style) {
    case NumberStyle::UpperRoman: return Roman(n, true);
    case NumberStyle::LowerRoman: return Roman(n, false);
    case NumberStyle::UpperLetter: return Letters(n, true);
    case NumberStyle::LowerLetter: return Letters(n, false);
    case NumberStyle::Digits: break;
  }
  return std::to_string(n);
}

}  // namespace

const LevelLabel& LabelOfLevel(int level) {
  return kLevelLabels[static_cast<std::size_t>(std::clamp(level, 0, kLabelledLevels - 1))];
}

std::string NumberLabel(int level, int count) {
  const LevelLabel& l = LabelOfLevel(level);
  return l.prefix + Spelt(count, l.style) + l.suffix;
}

const char* StyleNumeral(NumberStyle style) {
  switch (style) {
    case NumberStyle::UpperRoman: return "I";
    case NumberStyle::LowerRoman: return "i";
    case NumberStyle::UpperLetter: return "A";
    case NumberStyle::LowerLetter: return "a";
    case NumberStyle::Digits: break;
  }
  return "1";
}
