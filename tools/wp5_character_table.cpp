// Build tool: writes the WordPerfect 5.0 character of each Unicode character
// from U+0080 up, as a C++ header, from the table of extended characters
// (set, number, the Unicode text libwpd reads for it). Where several
// WordPerfect characters read as the same Unicode character, the one of the
// lowest set is kept, and of those the lowest number; a text of more than
// one code point is no Unicode character's.
//
// wp5_character_table TABLE.tsv OUTPUT.h
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr char32_t kFirst = 0x80;
constexpr char32_t kLast = 0x10FFFF;
constexpr int kLastSet = 255;
constexpr int kLastNumber = 255;

using Wp5Code = std::pair<int, int>;  // set, number: ordered as the choice goes

// The single code point of a "U+XXXX" field, or false.
bool CodePoint(const std::string& field, char32_t& c) {
  if (field.size() < 3 || field.compare(0, 2, "U+") != 0 || field.find(' ') != std::string::npos) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(field.c_str() + 2, &end, 16);
  if (*end != '\0' || value > kLast) return false;
  c = static_cast<char32_t>(value);
  return true;
}

// Reads every row; false, with a message, on a row that is no row.
bool Read(const char* path, std::map<char32_t, Wp5Code>& codes) {
  std::ifstream in(path);
  if (!in) {
    std::perror(path);
    return false;
  }
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string set, number, unicode;
    if (!std::getline(row, set, '\t') || !std::getline(row, number, '\t') || !std::getline(row, unicode, '\t')) {
      std::fprintf(stderr, "%s:%d: not a row of set, number and Unicode\n", path, lineNumber);
      return false;
    }
    const Wp5Code code{std::atoi(set.c_str()), std::atoi(number.c_str())};
    if (code.first < 0 || code.first > kLastSet || code.second < 0 || code.second > kLastNumber) {
      std::fprintf(stderr, "%s:%d: no set and number of WordPerfect 5.0\n", path, lineNumber);
      return false;
    }
    char32_t c = 0;
    if (!CodePoint(unicode, c) || c < kFirst) continue;
    const auto [at, added] = codes.emplace(c, code);
    if (!added && code < at->second) at->second = code;
  }
  return true;
}

bool Write(const char* path, const std::map<char32_t, Wp5Code>& codes) {
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) return false;
  std::fprintf(f,
               "// Made at build time by tools/wp5_character_table.cpp from\n"
               "// src/writer/wp/wp5-characters.tsv.\n"
               "#pragma once\n\n"
               "#include <array>\n\n"
               "#include \"writer/wp/character_pages.h\"\n#include \"writer/wp/wp5_codes.h\"\n\n"
               "constexpr std::array<CharacterRow<Wp5Char>, %zu> kWp5TableCharacters = {{\n",
               codes.size());
  for (const auto& [c, code] : codes) {
    std::fprintf(f, "    {0x%05X, {%d, %d}},\n", static_cast<unsigned>(c), code.first, code.second);
  }
  std::fprintf(f, "}};\n");
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wp5_character_table TABLE.tsv OUTPUT.h\n");
    return 2;
  }
  std::map<char32_t, Wp5Code> codes;
  if (!Read(argv[1], codes)) return 1;
  if (codes.empty()) {
    std::fprintf(stderr, "%s: no characters\n", argv[1]);
    return 1;
  }
  if (!Write(argv[2], codes)) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
