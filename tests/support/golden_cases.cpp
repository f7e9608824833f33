// Reads tests/golden/cases.txt: a line per outline, its name and then its
// options; blank lines and lines beginning with # say nothing. Lists the
// examples beside them, and converts a case.
#include "support/golden_cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/process_runner.h"

namespace {

// Turns lists of outlines in the source tree into cases and runs the program on them. A list line
// gives a name and options, and the name leads to a text in one of two folders. Examples and
// listed outlines are then merged into one set of cases, and ConvertCase writes one of these to a
// folder and converts it there.
const std::string kGolden = std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/";
const std::string kExamples = std::string(ZIRNO_SOURCE_DIR) + "/examples/";

}  // namespace

std::vector<GoldenOutline> GoldenOutlines(const std::string& listName) {
  std::vector<GoldenOutline> outlines;
  std::ifstream list(kGolden + listName);
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenOutline o;
    words >> o.name;
    for (std::string option; words >> option;) o.options.push_back(option);
    // A name without a text file in the golden folder is taken for an example, so
    // GoldenOutlineText reads it from the examples folder.
    o.isExample = !FileExists(kGolden + o.name + ".txt");
    outlines.push_back(o);
  }
  return outlines;
}

std::string GoldenOutlineText(const GoldenOutline& outline) {
  return ReadFile((outline.isExample ? kExamples : kGolden) + outline.name + ".txt");
}

std::vector<OutlineCase> ExampleAndGoldenOutlines() {
  std::vector<OutlineCase> cases;
  // The directory lists its entries in no fixed order, so the order of the examples is not fixed
  // either.
  for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    cases.push_back({"example_" + name, ReadFile(entry.path()), ReadFile(kExamples + name + ".cnf"), {"/xF=LAYOUT.CNF"}});
  }
  // A golden case of an example's outline has that example's layout.
  for (const char* list : {"cases.txt", "pages.txt"}) {
    for (const GoldenOutline& golden : GoldenOutlines(list)) {
      const std::string name = "golden_" + golden.name;
      // An outline that both lists name is added once, with its options from cases.txt, which is
      // read first.
      const bool listed = std::any_of(cases.begin(), cases.end(), [&](const OutlineCase& c) { return c.name == name; });
      if (!golden.isExample && !listed) cases.push_back({name, GoldenOutlineText(golden), "", golden.options});
    }
  }
  return cases;
}

ProcessResult ConvertCase(const OutlineCase& c, const TempDir& dir, const std::string& output, const char* more) {
  WriteFile(dir / "IN.TXT", c.outline);
  if (!c.layout.empty()) WriteFile(dir / "layout.cnf", c.layout);
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), c.options.begin(), c.options.end());
  // The added option goes last, after the case's own; null adds none.
  if (more) args.push_back(more);
  return RunZirno(args, "", {}, dir.path);
}

std::map<std::string, ConvertedCase> ConvertEveryCase(const std::string& output, const std::string& shared,
                                                      const std::string& extension) {
  std::map<std::string, ConvertedCase> converted;
  for (const OutlineCase& c : ExampleAndGoldenOutlines()) {
    ConvertedCase& k = converted[c.name];
    k.dir = std::make_unique<TempDir>();
    k.run = ConvertCase(c, *k.dir, output, nullptr);
    k.wp5 = ConvertCase(c, *k.dir, "OUT.WP5", "/xR=50");
    if (!FileExists(*k.dir / output)) continue;
    k.shared = shared + "/" + c.name + "." + extension;
    WriteFile(k.shared, ReadFile(*k.dir / output));
  }
  return converted;
}

namespace {

// A DOS option (/TI=N, /xP=Y, /X1=\30) as the configuration file's line.
std::string LayoutLineOf(const std::string& option) { return option.substr(1, 2) + " " + option.substr(4) + "\r\n"; }

}  // namespace

ProcessResult ConvertCaseThroughUnixFace(const OutlineCase& c, const TempDir& dir, const std::string& output) {
  WriteFile(dir / "in.txt", c.outline);
  std::string layout = c.layout;
  std::vector<std::string> args = {"--config=layout.cnf", "-o", output};
  for (const std::string& option : c.options) {
    if (option.rfind("--", 0) == 0) args.push_back(option);
    else if (option.rfind("/xF=", 0) != 0 && option.rfind("/XF=", 0) != 0) layout += LayoutLineOf(option);
  }
  WriteFile(dir / "layout.cnf", layout);
  args.push_back("in.txt");
  return RunZirno(args, "", {}, dir.path);
}
