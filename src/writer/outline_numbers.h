// The outline's number labels, one rule for every format that shows them:
// by level I. A. 1. a. (1) (a) i) a) (i) (i), each level counted in Roman
// numerals, letters or digits, between its own prefix and suffix.
#pragma once

#include <string>

enum class NumberStyle { UpperRoman, UpperLetter, Digits, LowerLetter, LowerRoman };

struct LevelLabel {
  NumberStyle style;
  const char* prefix;
  const char* suffix;
};

// Levels 0 to 9; a deeper level is labelled as the deepest.
constexpr int kLabelledLevels = 10;

const LevelLabel& LabelOfLevel(int level);
// The label of the count-th heading at level: "IV.", "(b)".
std::string NumberLabel(int level, int count);
// The first number of the style as the style is named by it: "I", "a", "1".
const char* StyleNumeral(NumberStyle style);
