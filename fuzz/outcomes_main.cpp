// Writes fuzz/outcomes.txt again from what each kept input gives today. Run
// it only when a change means to alter an outcome, or to record a newly kept
// input's, and read the difference before it is committed.
// Usage: kept_outcomes FUZZ_FOLDER > FUZZ_FOLDER/outcomes.txt
#include <cstdio>
#include <exception>
#include <string>

#include "kept_inputs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kept_outcomes FUZZ_FOLDER\n");
    return 2;
  }
  const std::string fuzz = argv[1];
  int broken = 0;
  for (const KeptInput& input : KeptInputs(fuzz)) {
    try {
      std::fputs(OutcomeLine(input.path, OutcomeOf(input, fuzz)).c_str(), stdout);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", input.path.c_str(), e.what());
      ++broken;
    }
  }
  return broken == 0 ? 0 : 1;
}
