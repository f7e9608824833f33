// The libFuzzer entry of one target, the one ZIRNO_FUZZ_ENTRY names.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ZIRNO_FUZZ_ENTRY(data, size);
  } catch (const FuzzRuleBroken& broken) {
    // The abort makes the fuzzer keep the input.
    std::fprintf(stderr, "%s\n", broken.what());
    std::abort();
  }
  return 0;
}
