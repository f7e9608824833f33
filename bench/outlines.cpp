// Generates the benchmark's outlines, streamed to the file in pieces so that
// the benchmark itself stays small.
#include "outlines.h"

#include <cstdio>
#include <string>

namespace {

// Builds outlines from a running number, without randomness, so that one shape and size give the
// same bytes in every run. WriteOutline starts with a heading, asks Piece for numbers 0, 1, 2 and
// so on, and gathers the answers in a chunk that goes to the file once it holds 64 KB. Mixed
// paragraphs vary with remainders of the number: 4 to 8 lines, and a note in every third.
std::string MixedParagraph(int n) {
  std::string p;
  for (int line = 0; line < 4 + n % 5; ++line)
    p += "Text with \xF4underlined\xF5 and \x9D" "bold\x9C words, a well-known dash -- here, \x8A and \xE8 12. \r\n";
  if (n % 3 == 0) p += "A sentence with a note@** Smith, p. 4, \xBEsup\xBF.\\ that goes on.\r\n";
  return p;
}

std::string Piece(Shape shape, int n) {
  switch (shape) {
    case Shape::Mixed: {
      std::string s;
      if (n % 10 == 0) s += ".HEAD " + std::to_string(1 + n % 5) + "  Heading number " + std::to_string(n) + "\r\n";
      // The two commands take turns: pieces 0, 50 and 100 get @L2, pieces 25 and 75 get @E.
      if (n % 25 == 0) s += n % 50 == 0 ? "@L2\r\n" : "@E\r\n";
      return s + "\r\n" + MixedParagraph(n);
    }
    case Shape::Endless:
      return "one long paragraph that never ends, line after line after line\r\n";
    case Shape::LongLines: {
      // Each word carries the length so far: word0, word6, word12, word19.
      std::string s;
      while (s.size() < 700) s += "word" + std::to_string(s.size()) + " ";
      return s + "\r\n";
    }
    case Shape::LongFootnote: {
      std::string s = "\r\nA paragraph with a long note@** ";
      while (s.size() < 60000) s += "footnote text that goes on for a while, line " + std::to_string(s.size()) + "\r\n";
      return s + "\\ and the text goes on.\r\n";
    }
  }
  return {};
}

}  // namespace

const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::Mixed: return "mixed outline";
    case Shape::Endless: return "one endless paragraph";
    case Shape::LongLines: return "lines of 700 characters";
    case Shape::LongFootnote: return "5.0 footnotes of 60,000 bytes";
  }
  return "";
}

bool WriteOutline(const std::string& path, Shape shape, std::size_t bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::string head = ".HEAD 1  Generated outline\r\n\r\n";
  std::size_t written = std::fwrite(head.data(), 1, head.size(), f);
  std::string chunk;
  // What waits in the chunk counts too: a small outline is one chunk.
  for (int n = 0; written + chunk.size() < bytes; ++n) {
    chunk += Piece(shape, n);
    if (chunk.size() >= (1 << 16)) {
      written += std::fwrite(chunk.data(), 1, chunk.size(), f);
      chunk.clear();
    }
  }
  written += std::fwrite(chunk.data(), 1, chunk.size(), f);
  return std::fclose(f) == 0 && written >= bytes;
}
