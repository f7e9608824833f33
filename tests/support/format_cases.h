// The formats a test runs over, read from the program's format table: every
// format this build writes, named for the test and asked for as each face
// asks for it.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "writer/make_writer.h"

struct FormatCase {
  std::string name;  // "Wp42", "Html": a test's name
  const FormatRow* row;
  // The DOS face's OUTPUT and the options that choose the format beside it;
  // none for a format of the Unix face only.
  std::string dosOutput;
  std::vector<std::string> dosOptions;
};

// Each written format, the DOS face's options after options of the test's
// own (none reach a format of the Unix face only).
inline std::vector<FormatCase> WrittenFormats(const std::vector<std::string>& options = {}) {
  std::vector<FormatCase> cases;
  for (const FormatRow& row : Formats()) {
    if (!CanWrite(row.format)) continue;
    FormatCase c{std::string(row.name), &row, "OUT.WP", options};
    c.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c.name[0])));
    if (row.unixOnly) c.dosOutput.clear();
    else if (!row.dosExtension.empty()) c.dosOutput = "OUT." + std::string(row.dosExtension);
    else c.dosOptions.emplace_back(row.dosChoice);
    cases.push_back(c);
  }
  return cases;
}

// Each written format that the DOS face can ask for.
inline std::vector<FormatCase> DosWrittenFormats(const std::vector<std::string>& options = {}) {
  std::vector<FormatCase> cases = WrittenFormats(options);
  std::erase_if(cases, [](const FormatCase& c) { return c.row->unixOnly; });
  return cases;
}

inline void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
