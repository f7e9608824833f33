// The golden outlines of tests/golden/cases.txt: each one's name, the
// options it is converted with, and its text.
#pragma once

#include <map>
#include <memory>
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

// The same through the Unix face, to output in dir (the outline as in.txt):
// its layout, or its DOS options, as its configuration file; its Unix
// options (--title=no) as they stand.
ProcessResult ConvertCaseThroughUnixFace(const OutlineCase& c, const TempDir& dir, const std::string& output);

// Every case of ExampleAndGoldenOutlines converted in a folder of its own,
// to output and to OUT.WP5, and the document copied into shared as
// CASE.extension: a suite's documents side by side, under names that
// differ, for a reader to open all at once.
struct ConvertedCase {
  std::unique_ptr<TempDir> dir;
  ProcessResult run;  // to output
  ProcessResult wp5;  // to OUT.WP5
  std::string shared;  // the copy in shared; empty when the run wrote none
};
std::map<std::string, ConvertedCase> ConvertEveryCase(const std::string& output, const std::string& shared,
                                                      const std::string& extension);
