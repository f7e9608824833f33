// Fuzz target for reading UTF-8: the first byte of the input gives the size
// of the blocks in which the rest arrives. Any cut between blocks must read
// as the whole text does, ASCII must stay as it is, and the text read must
// convert soundly.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "run/run_context.h"
#include "text/utf8_cp437.h"

namespace {

std::string Decoded(const std::uint8_t* text, std::size_t size, std::size_t block, Utf8ToCp437& d) {
  std::string out;
  std::string part(MaxCp437Bytes(block), '\0');
  for (std::size_t at = 0; at < size; at += block) {
    const std::size_t n = std::min(block, size - at);
    const std::size_t made = Utf8ToCp437Block(d, text + at, n, reinterpret_cast<std::uint8_t*>(part.data()));
    FuzzCheck(made <= MaxCp437Bytes(n), "more bytes out than a block may give");
    out.append(part.data(), made);
  }
  out.append(part.data(), FinishUtf8ToCp437(d, reinterpret_cast<std::uint8_t*>(part.data())));
  return out;
}

}  // namespace

std::string FuzzEncoding(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return "empty";
  const std::size_t block = 1 + data[0] % 64;
  const std::uint8_t* text = data + 1;
  const std::size_t n = size - 1;
  Utf8ToCp437 whole;
  const std::string all = Decoded(text, n, n == 0 ? 1 : n, whole);
  Utf8ToCp437 cut;
  FuzzCheck(Decoded(text, n, block, cut) == all, "a cut between blocks changed the text");
  FuzzCheck(cut.replaced == whole.replaced && cut.firstLine == whole.firstLine &&
                cut.firstColumn == whole.firstColumn,
            "a cut between blocks changed what was replaced");
  FuzzCheck(all.size() <= n && whole.replaced <= static_cast<std::int64_t>(n), "more out than in");
  if (std::all_of(text, text + n, [](std::uint8_t b) { return b < 0x80; }))
    FuzzCheck(all == std::string(reinterpret_cast<const char*>(text), n), "ASCII changed");
  auto ctx = std::make_unique<RunContext>();
  return std::to_string(all.size()) + " bytes, " + std::to_string(whole.replaced) + " replaced; " +
         ConvertAndCheck(*ctx, all);
}
