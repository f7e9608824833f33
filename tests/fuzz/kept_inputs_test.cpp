// Every input kept for a fuzz target, its seeds and each finding once fixed,
// fed to the target's entry function, so that make test repeats them without
// a fuzzer. A broken rule aborts the test.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "support/process_runner.h"

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
  const char* name;
  Entry entry;
};

const Target kTargets[] = {
    {"conversion", FuzzConversion}, {"pco", FuzzPco},           {"options", FuzzOptions},
    {"config", FuzzConfig},         {"dialogue", FuzzDialogue}, {"names", FuzzNames},
    {"unix", FuzzUnix},             {"encoding", FuzzEncoding},
};

struct KeptInput {
  std::string path;  // below fuzz/
  Entry entry;
};

std::vector<KeptInput> KeptInputs() {
  const std::filesystem::path fuzz = std::filesystem::path(ZIRNO_SOURCE_DIR) / "fuzz";
  std::vector<KeptInput> inputs;
  for (const Target& t : kTargets)
    for (const char* kind : {"corpus", "regressions"}) {
      const std::filesystem::path folder = fuzz / kind / t.name;
      if (!std::filesystem::is_directory(folder)) continue;
      for (const auto& file : std::filesystem::directory_iterator(folder))
        inputs.push_back({std::filesystem::relative(file.path(), fuzz), t.entry});
    }
  return inputs;
}

void PrintTo(const KeptInput& input, std::ostream* os) { *os << input.path; }

class KeptFuzzInput : public testing::TestWithParam<KeptInput> {};

TEST_P(KeptFuzzInput, KeepsEveryRule) {
  const std::string bytes = ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/fuzz/" + GetParam().path);
  EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptFuzzInput, testing::ValuesIn(KeptInputs()), [](const auto& info) {
  std::string name = info.param.path;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
