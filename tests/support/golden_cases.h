// The golden outlines of tests/golden/cases.txt: each one's name, the
// options it is converted with, and its text.
#pragma once

#include <string>
#include <vector>

struct GoldenOutline {
  std::string name;
  std::vector<std::string> options;
  bool isExample = false;  // its text is examples/NAME.txt
};

std::vector<GoldenOutline> GoldenOutlines();
std::string GoldenOutlineText(const GoldenOutline& outline);
