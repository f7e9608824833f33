// Every input kept for a fuzz target, its seeds and each finding once fixed,
// fed to the target's entry function, so that make test repeats them without
// a fuzzer: each must keep the target's rules and give the outcome that
// fuzz/outcomes.txt holds for it (how its run ended, what its document is).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kept_inputs.h"

namespace {

const std::string kFuzz = std::string(ZIRNO_SOURCE_DIR) + "/fuzz";

const std::map<std::string, std::string>& Outcomes() {
  static const std::map<std::string, std::string> kOutcomes = ReadOutcomes(kFuzz + "/outcomes.txt");
  return kOutcomes;
}

class KeptFuzzInput : public testing::TestWithParam<KeptInput> {};

TEST_P(KeptFuzzInput, GivesItsOutcome) {
  const auto expected = Outcomes().find(GetParam().path);
  ASSERT_NE(expected, Outcomes().end()) << "fuzz/outcomes.txt has no outcome for " << GetParam().path
                                        << " (build/kept_outcomes fuzz > fuzz/outcomes.txt records it)";
  // A build without packages gives the 5.0 part of a package's outcome
  // alone.
  const std::string& outcome = expected->second;
  const std::size_t package = std::min(outcome.find("; odt "), outcome.find("; docx "));
  EXPECT_EQ(OutcomeOf(GetParam(), kFuzz), CanWrite(DocumentFormat::Odt) ? outcome : outcome.substr(0, package));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptFuzzInput, testing::ValuesIn(KeptInputs(kFuzz)), [](const auto& info) {
  std::string name = info.param.path;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(KeptFuzzOutcomes, NameOnlyInputsThatAreKept) {
  std::map<std::string, bool> kept;
  for (const KeptInput& input : KeptInputs(kFuzz)) kept[input.path] = true;
  for (const auto& [path, outcome] : Outcomes()) EXPECT_TRUE(kept.count(path)) << path << " is no longer kept";
  EXPECT_FALSE(Outcomes().empty());
}

}  // namespace
