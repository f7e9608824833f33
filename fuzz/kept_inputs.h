// The inputs kept for the fuzz targets (their seeds in fuzz/corpus/TARGET/,
// each finding once fixed in fuzz/regressions/TARGET/) and the outcome each
// must give, which fuzz/outcomes.txt holds a line for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using FuzzEntry = std::string (*)(const std::uint8_t*, std::size_t);

struct KeptInput {
  std::string path;  // below fuzz/, as "corpus/TARGET/NAME"
  FuzzEntry entry;
};
inline void PrintTo(const KeptInput& input, std::ostream* os) { *os << input.path; }

// Every kept input of every target, in the order of their paths.
std::vector<KeptInput> KeptInputs(const std::string& fuzzFolder);
// What the input gives when its target's entry runs it; a broken rule is
// thrown as FuzzRuleBroken.
std::string OutcomeOf(const KeptInput& input, const std::string& fuzzFolder);

// The outcomes file: a line "PATH<TAB>OUTCOME" for each kept input.
std::map<std::string, std::string> ReadOutcomes(const std::string& outcomesPath);
std::string OutcomeLine(const std::string& path, const std::string& outcome);
