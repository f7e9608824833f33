// Fuzz target for the .PCO replacement: any file, with the region its header
// names; the passes must stay inside the file and change only the two codes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "underline/pco_changer.h"

std::string FuzzPco(const std::uint8_t* data, std::size_t size) {
  // An exact-size copy, so that the sanitizer sees any read past the end.
  std::vector<std::uint8_t> buf(data, data + size);
  const std::size_t start = size > 0x87 ? (data[0x86] | data[0x87] << 8) : 0;
  const std::size_t end = size > 0x8B ? (data[0x8A] | data[0x8B] << 8) : 0;
  ReplaceUnderlineCodes(buf.data(), buf.size(), start, end >= start ? end - start + 1 : 0);
  int changed = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (buf[i] == data[i]) continue;
    ++changed;
    const bool allowed = (data[i] == 0x0F && buf[i] == 0x7E) || (data[i] == 0x10 && buf[i] == 0x5E);
    FuzzCheck(allowed && i >= start && i <= end, "a byte changed that is no code inside the region");
  }
  return std::to_string(changed) + " codes changed";
}
