// The outlines the benchmark converts, written to files of about the size
// asked for: shapes that stress different parts of the conversion.
#pragma once

#include <cstddef>
#include <string>

enum class Shape {
  Mixed,          // headings, paragraphs, marks, footnotes, commands, characters
  Endless,        // one paragraph that never ends
  LongLines,      // lines of 700 characters, cut into parts
  LongFootnote,   // a footnote of about 60,000 bytes, again and again
};

const char* ShapeName(Shape shape);
// Writes an outline of the shape of at least bytes bytes; false on failure.
bool WriteOutline(const std::string& path, Shape shape, std::size_t bytes);
