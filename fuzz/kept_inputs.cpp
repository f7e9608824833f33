// Lists the kept inputs by target and runs each through its entry function.
#include "kept_inputs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "fuzz_support.h"
#include "fuzz_targets.h"

namespace {

struct Target {
  const char* name;
  FuzzEntry entry;
};

const Target kTargets[] = {
    {"conversion", FuzzConversion}, {"pco", FuzzPco},           {"options", FuzzOptions},
    {"config", FuzzConfig},         {"dialogue", FuzzDialogue}, {"names", FuzzNames},
    {"unix", FuzzUnix},             {"encoding", FuzzEncoding},
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<KeptInput> KeptInputs(const std::string& fuzzFolder) {
  const std::filesystem::path fuzz = fuzzFolder;
  std::vector<KeptInput> inputs;
  for (const Target& t : kTargets)
    for (const char* kind : {"corpus", "regressions"}) {
      const std::filesystem::path folder = fuzz / kind / t.name;
      if (!std::filesystem::is_directory(folder)) continue;
      for (const auto& file : std::filesystem::directory_iterator(folder))
        inputs.push_back({std::filesystem::relative(file.path(), fuzz), t.entry});
    }
  std::sort(inputs.begin(), inputs.end(), [](const KeptInput& a, const KeptInput& b) { return a.path < b.path; });
  return inputs;
}

std::string OutcomeOf(const KeptInput& input, const std::string& fuzzFolder) {
  const std::string bytes = ReadBytes(fuzzFolder + "/" + input.path);
  return input.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::map<std::string, std::string> ReadOutcomes(const std::string& outcomesPath) {
  std::map<std::string, std::string> outcomes;
  std::istringstream lines(ReadBytes(outcomesPath));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) outcomes[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return outcomes;
}

std::string OutcomeLine(const std::string& path, const std::string& outcome) { return path + "\t" + outcome + "\n"; }
