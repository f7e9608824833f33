// Character transformation: the structured file's marks and characters of a
// line become WordPerfect codes, ready to be appended to the document.
#pragma once

#include <cstdint>
#include <string>

#include "text/short_string.h"

struct TransformState {
  bool UnderlineOpen[2] = {false, false};
  std::uint8_t ScriptState = 0;  // 0 normal, 1 in a subscript, 2 in a superscript
  // The transformed line; reused from line to line.
  std::string output;
};

struct RunContext;

// Transforms the line; its first codeBytes bytes, and every return byte, are
// codes and pass unchanged. The result stays valid until the next call.
const std::string& TransformLine(RunContext& ctx, const ShortString& line, int codeBytes);
