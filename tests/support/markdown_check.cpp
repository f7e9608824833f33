// Reads the marks and the definitions by their own syntax, "[^n]" and a
// line that begins "[^n]: ", without the writer's code.
#include "support/markdown_check.h"

#include <cstddef>

#include "text/utf8_sequence.h"

namespace {

bool IsUtf8(std::string_view bytes) {
  Utf8Check check;
  return CheckUtf8Block(check, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) && check.valid;
}

}  // namespace

std::string MarkdownProblem(std::string_view document) {
  if (!IsUtf8(document)) return "not UTF-8";
  const std::size_t notes = document.find("\n[^1]: ");
  const std::string_view main = document.substr(0, notes);
  int marks = 0;
  for (std::size_t at = main.find("[^"); at != std::string_view::npos; at = main.find("[^", at + 2)) {
    // After an odd number of backslashes the bracket is an escaped one.
    std::size_t slashes = 0;
    while (slashes < at && main[at - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 == 1) continue;
    ++marks;
    if (main.substr(at, 3 + std::to_string(marks).size()) != "[^" + std::to_string(marks) + "]")
      return "mark " + std::to_string(marks) + " out of order";
  }
  for (int n = 1; n <= marks; ++n)
    if (document.find("\n[^" + std::to_string(n) + "]: ") == std::string_view::npos)
      return "note " + std::to_string(n) + " has no definition";
  if (document.find("\n[^" + std::to_string(marks + 1) + "]: ") != std::string_view::npos) return "a note without a mark";
  return "";
}
