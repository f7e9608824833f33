// Build tool: writes the table of ASCII transliterations that glibc's iconv
// gives each character from U+0080 up, in the C.UTF-8 locale, as a C++
// header. The program reads the table and needs neither a locale nor a
// gconv module when it runs.
//
// transliteration_table OUTPUT.h
#include <iconv.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char32_t kFirst = 0x80;
constexpr char32_t kLast = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
// iconv writes this for a character it has no transliteration of.
constexpr const char* kNoTransliteration = "?";
constexpr char32_t kEmDash = 0x2014;

struct Row {
  char32_t c;
  std::string text;
};

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

// What iconv makes of c, or false when it refuses c altogether.
bool Transliterate(iconv_t cd, char32_t c, std::string& text) {
  std::string in = Utf8(c);
  char out[64];
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out;
  std::size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  const bool whole = iconv(cd, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1) &&
                     iconv(cd, nullptr, nullptr, &outAt, &outLeft) != static_cast<std::size_t>(-1);
  text.assign(out, outAt);
  return whole && inLeft == 0;
}

// A transliteration the documents can hold as plain text: printable ASCII.
bool Printable(const std::string& text) {
  for (const char b : text) {
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

std::vector<Row> Rows(iconv_t cd) {
  std::vector<Row> rows;
  std::string text;
  for (char32_t c = kFirst; c <= kLast; ++c) {
    if (c >= kFirstSurrogate && c <= kLastSurrogate) continue;
    if (!Transliterate(cd, c, text) || text == kNoTransliteration || !Printable(text)) continue;
    rows.push_back({c, text});
  }
  return rows;
}

// The pool of texts as one string literal, each text once; "?" escaped too,
// so that no two make a trigraph.
std::string Literal(const std::string& pool) {
  std::string s = "\"";
  for (const char b : pool) {
    if (b == '"' || b == '\\' || b == '?') s += '\\';
    s += b;
  }
  return s + "\"";
}

bool Write(const char* path, const std::vector<Row>& rows) {
  std::string pool;
  std::string entries;
  for (const Row& r : rows) {
    std::size_t at = pool.find(r.text);
    if (at == std::string::npos) {
      at = pool.size();
      pool += r.text;
    }
    char entry[64];
    std::snprintf(entry, sizeof entry, "    {0x%05X, %zu, %zu},\n", static_cast<unsigned>(r.c), at, r.text.size());
    entries += entry;
  }
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) return false;
  std::fprintf(f,
               "// Made at build time by tools/transliteration_table.cpp from glibc's iconv,\n"
               "// ASCII//TRANSLIT in the C.UTF-8 locale.\n"
               "#pragma once\n\n"
               "#include <array>\n\n"
               "#include \"writer/wp/transliteration.h\"\n\n"
               "constexpr char kTransliterationPool[] = %s;\n"
               "constexpr std::array<TransliterationEntry, %zu> kTransliterations = {{\n%s}};\n",
               Literal(pool).c_str(), rows.size(), entries.c_str());
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: transliteration_table OUTPUT.h\n");
    return 2;
  }
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
    std::fprintf(stderr, "transliteration_table: the C.UTF-8 locale is missing\n");
    return 1;
  }
  const iconv_t cd = iconv_open("ASCII//TRANSLIT", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::perror("transliteration_table: iconv_open");
    return 1;
  }
  std::string dash;
  // An iconv without transliterations would leave every document with "?".
  const bool transliterates = Transliterate(cd, kEmDash, dash) && dash == "--";
  const std::vector<Row> rows = Rows(cd);
  iconv_close(cd);
  if (!transliterates) {
    std::fprintf(stderr, "transliteration_table: iconv gives no transliterations here\n");
    return 1;
  }
  if (!Write(argv[1], rows)) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
