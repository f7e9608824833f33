// Character transformation: the structured file's marks and characters of a
// line become WordPerfect codes, ready to be appended to the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/short_string.h"

// A byte of the line being transformed, tagged with what it is, so that no
// step takes the bytes of a code for marks or characters.
enum class UnitKind : std::uint8_t {
  Text,          // a byte of the outline, still open to every later step
  Code,          // a finished document byte, written as it stands
  UnderlineOn,   // an underline character in force, resolved last
  UnderlineOff,
};

struct TransformUnit {
  std::uint8_t byte;
  UnitKind kind;
};

struct TransformState {
  bool UnderlineOpen[2] = {false, false};
  std::uint8_t ScriptState = 0;  // 0 normal, 1 in a subscript, 2 in a superscript
  // The line between steps, and the step that grows it builds the next
  // version here; both are reused from line to line.
  std::vector<TransformUnit> units;
  std::vector<TransformUnit> scratch;
  // The transformed line; reused from line to line.
  std::string output;
};

struct RunContext;

// Transforms the line; its return bytes are codes and pass unchanged. The
// result stays valid until the next call.
const std::string& TransformLine(RunContext& ctx, const ShortString& line);
