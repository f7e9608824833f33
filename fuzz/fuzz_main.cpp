// The libFuzzer entry of one target, the one ZIRNO_FUZZ_ENTRY names.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZIRNO_FUZZ_ENTRY(data, size);
  return 0;
}
