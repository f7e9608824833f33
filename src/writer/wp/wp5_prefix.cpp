// The 5.0 prefix: signature, where the body starts, the document type and
// one empty index block.
#include "writer/wp/wp5_prefix.h"

#include "writer/wp/wp5_codes.h"

std::array<std::uint8_t, kWp5PrefixSize> BuildWp5Prefix() {
  constexpr std::array<std::uint8_t, 4> kSignature = {0xFF, 'W', 'P', 'C'};
  std::array<std::uint8_t, kWp5PrefixSize> p{};
  for (int i = 0; i < 4; ++i) p[i] = kSignature[i];
  PutWp5Word(p.data() + 4, kWp5PrefixSize);  // the body follows right behind the prefix
  p[8] = 1;                                  // product: WordPerfect
  p[9] = 10;                                 // file type: document
  PutWp5Word(p.data() + 16, 0xFFFB);         // index block header
  PutWp5Word(p.data() + 18, 5);              // entries, the header included
  PutWp5Word(p.data() + 20, 50);             // block size: 5 entries of 10 bytes
  return p;
}

void WriteWp5Prefix(ByteFile& file) {
  const auto prefix = BuildWp5Prefix();
  WriteBlock(file, prefix.data(), prefix.size());
}
