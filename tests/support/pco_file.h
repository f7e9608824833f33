// .PCO files for tests: a size, a fill byte and the text region the header
// names in, the file's bytes out.
#pragma once

#include <cstddef>
#include <string>

// Where the header gives the region's first and last byte, low byte first.
constexpr std::size_t kPcoRegionStartField = 0x86;
constexpr std::size_t kPcoRegionEndField = 0x8A;

inline void PutPcoWord(std::string& file, std::size_t pos, std::size_t value) {
  file[pos] = static_cast<char>(value & 0xFF);
  file[pos + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// size bytes of fill (at least a header's), the header naming regionStart to
// regionEnd as the text region.
inline std::string PcoFile(std::size_t size, std::size_t regionStart, std::size_t regionEnd, char fill = 'x') {
  std::string pco(size, fill);
  PutPcoWord(pco, kPcoRegionStartField, regionStart);
  PutPcoWord(pco, kPcoRegionEndField, regionEnd);
  return pco;
}
