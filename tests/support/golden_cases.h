// The golden outlines of tests/golden/cases.txt: each one's name, the
// options it is converted with, and its text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/process_runner.h"

struct GoldenOutline {
  std::string name;
  std::vector<std::string> options;
  bool isExample = false;  // its text is examples/NAME.txt
};

// The outlines of tests/golden/cases.txt, with their documents, or of
// another list there (pages.txt, with their pages).
std::vector<GoldenOutline> GoldenOutlines(const std::string& list = "cases.txt");
std::string GoldenOutlineText(const GoldenOutline& outline);

// An outline that a reader of every format is shown: each example with its
// layout file, and each golden outline that is no example, with its options.
struct OutlineCase {
  std::string name;  // example_NAME or golden_NAME
  std::string outline;
  std::string layout;  // a configuration file, for an example
  std::vector<std::string> options;
};
inline void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
std::vector<OutlineCase> ExampleAndGoldenOutlines();

// Converts the case in dir (as IN.TXT, with its layout as LAYOUT.CNF) by the
// program as a process, to output, with the option more added when given.
ProcessResult ConvertCase(const OutlineCase& c, const TempDir& dir, const std::string& output, const char* more);
