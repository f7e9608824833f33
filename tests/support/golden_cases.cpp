// Reads tests/golden/cases.txt: a line per outline, its name and then its
// options; blank lines and lines beginning with # say nothing.
#include "support/golden_cases.h"

#include <fstream>
#include <sstream>

#include "support/process_runner.h"

namespace {

const std::string kGolden = std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/";
const std::string kExamples = std::string(ZIRNO_SOURCE_DIR) + "/examples/";

}  // namespace

std::vector<GoldenOutline> GoldenOutlines() {
  std::vector<GoldenOutline> outlines;
  std::ifstream list(kGolden + "cases.txt");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenOutline o;
    words >> o.name;
    for (std::string option; words >> option;) o.options.push_back(option);
    o.isExample = !FileExists(kGolden + o.name + ".txt");
    outlines.push_back(o);
  }
  return outlines;
}

std::string GoldenOutlineText(const GoldenOutline& outline) {
  return ReadFile((outline.isExample ? kExamples : kGolden) + outline.name + ".txt");
}
