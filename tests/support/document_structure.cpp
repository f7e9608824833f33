// Walks a document body code by code, by the code lengths of each version.
#include "support/document_structure.h"

#include <cstdint>

namespace {

// Steps through a body one code at a time, taking each code's length from its first byte or its
// size field, so that the argument bytes of a whole code are not mistaken for text or other codes.
// The Check functions return a message at the first fault they meet; the ParagraphStructure
// functions name what they pass without validating it. In 5.0 a footnote's text lies inside its
// packet and is walked by recursion, while in 4.2 separate start and end codes switch a state.
std::string At(size_t offset, const std::string& what) { return what + " at offset " + std::to_string(offset); }

// 0xC0..0xCF in 5.0 are fixed-length codes that end with their first byte.
constexpr int kWp5FixedLength[16] = {4, 9, 11, 3, 3, 5, 6, 7, 4, 5, 6, 6, 8, 10, 10, 12};

bool IsWrittenSingleByteCode(std::uint8_t c) { return c == 0x83 || c == 0xA0 || c == 0xA9 || c == 0xAC; }

// A centred line: the centre code, its text, a hard return, the centre's end
// (0x83), all in one flow of text, main text or one footnote.
std::string CheckCentre(std::string_view b, size_t i, size_t base, bool opens, bool& open) {
  if (opens) {
    if (open) return At(base + i, "centre inside a centred line");
    open = true;
  } else {
    if (!open) return At(base + i, "centre end outside a centred line");
    // The return must be the byte directly before; i == 0 is tested first because there is then no
    // earlier byte to read.
    if (i == 0 || b[i - 1] != '\x0A') return At(base + i, "centre end not after a hard return");
    open = false;
  }
  return {};
}

// b may be a footnote's text cut out of the body; base is where it starts there, so messages give
// offsets in the whole body. Each call has its own centred flag, which keeps a centred line in a
// footnote apart from one around it.
std::string CheckWp5From(std::string_view b, size_t base) {
  bool centred = false;
  size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<std::uint8_t>(b[i]);
    if (c < 0x80) {
      ++i;
    } else if (c < 0xC0) {
      if (!IsWrittenSingleByteCode(c)) return At(base + i, "raw byte " + std::to_string(c));
      if (c == 0x83) {
        if (std::string centre = CheckCentre(b, i, base, false, centred); !centre.empty()) return centre;
      }
      ++i;
    } else if (c < 0xD0) {
      const size_t n = static_cast<size_t>(kWp5FixedLength[c - 0xC0]);
      // The bound is tested before the last byte is read. C1 has length 9, so its ninth byte must
      // be C1 again.
      if (i + n > b.size() || static_cast<std::uint8_t>(b[i + n - 1]) != c) return At(base + i, "broken fixed code");
      if (c == 0xC1 && static_cast<std::uint8_t>(b[i + 1]) == 0xE0) {
        if (std::string centre = CheckCentre(b, i, base, true, centred); !centre.empty()) return centre;
      }
      i += n;
    } else {
      if (i + 4 > b.size()) return At(base + i, "cut variable code");
      // Low byte first, counting what follows this field: 18 00 is 24, so the whole code takes 24
      // + 4 = 28 bytes.
      const size_t size = static_cast<std::uint8_t>(b[i + 2]) | static_cast<size_t>(static_cast<std::uint8_t>(b[i + 3])) << 8;
      const size_t n = size + 4;
      // The last four bytes repeat the size, the second byte and the first, so a size below 4
      // could not hold them.
      if (size < 4 || i + n > b.size()) return At(base + i, "variable code past the end");
      if (b.substr(i + n - 4, 2) != b.substr(i + 2, 2) || b[i + n - 2] != b[i + 1] ||
          static_cast<std::uint8_t>(b[i + n - 1]) != c)
        return At(base + i, "variable code with mismatched ends");
      if (c == 0xD6) {
        // A footnote's text starts 20 bytes in and stops before the four closing bytes: 5
        // characters of text make size 25 and n 29, and 29 - 24 = 5.
        std::string inner = CheckWp5From(b.substr(i + 20, n - 24), base + i + 20);
        if (!inner.empty()) return inner;
      }
      i += n;
    }
  }
  if (centred) return At(base + b.size(), "centred line never ended");
  return {};
}

// The length is given because the bytes contain zeros; without it the view would end after E2.
constexpr std::string_view kWp42FootnoteStart("\xE2\x00\x00\x00\x01\x01\x01\x01\xFF\x00\x00\x8D", 12);

// The 4.2 codes the converter writes, by their first byte; 0 for none.
size_t Wp42Length(std::string_view b, size_t i) {
  switch (static_cast<std::uint8_t>(b[i])) {
    case 0xC1: case 0xCC: case 0xDE: case 0xE0: case 0xEC: return 4;
    case 0xC3: return 5;
    case 0xEF: return 18;
    case 0xE1: return 3;
    // E2 opens a footnote only with its eleven fixed bytes after it; any other E2 is the one-byte
    // end.
    case 0xE2: return b.substr(i, 12) == kWp42FootnoteStart ? 12 : 1;
    default: return 0;
  }
}

}  // namespace

std::string CheckWp5Body(std::string_view body) { return CheckWp5From(body, 0); }

std::string CheckWp42Body(std::string_view b) {
  int openFootnotes = 0;
  // Per flow: main text, and the footnote open in it.
  bool centred[2] = {false, false};
  size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<std::uint8_t>(b[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c < 0xC0) {
      // 4.2 keeps its underline, bold and script bytes as they are.
      const bool known = IsWrittenSingleByteCode(c) || c == 0x94 || c == 0x95 || c == 0x9C || c == 0x9D ||
                         c == 0xBE || c == 0xBF;
      if (!known) return At(i, "raw byte " + std::to_string(c));
      if (c == 0x83) {
        if (std::string centre = CheckCentre(b, i, 0, false, centred[openFootnotes]); !centre.empty()) return centre;
      }
      ++i;
      continue;
    }
    const size_t n = Wp42Length(b, i);
    // The footnote start is the one code that does not end with its first byte.
    const bool closed = n == 12 || (i + n <= b.size() && b[i + n - 1] == b[i]);
    if (n == 0 || i + n > b.size() || !closed) return At(i, "unknown or broken code");
    if (c == 0xE2) {
      if (n == 1 && openFootnotes == 1 && centred[1]) return At(i, "footnote ends inside a centred line");
      // A second start gives 2 and a lone end -1; both are refused below before the count is used
      // again as an index into centred.
      openFootnotes += n == 12 ? 1 : -1;
    }
    if (openFootnotes < 0 || openFootnotes > 1) return At(i, "footnote end without start");
    if (c == 0xC3) {
      if (std::string centre = CheckCentre(b, i, 0, true, centred[openFootnotes]); !centre.empty()) return centre;
    }
    i += n;
  }
  if (openFootnotes != 0) return "footnote left open";
  if (centred[0]) return "centred line never ended";
  return {};
}

namespace {

std::string Level(std::uint8_t level) { return "number " + std::to_string(level); }

void Structure5From(std::string_view b, std::vector<std::string>& out) {
  size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<std::uint8_t>(b[i]);
    if (c == 0x0A) out.push_back("hard return");
    if (c == 0x0D) out.push_back("soft return");
    if (c == 0x83) out.push_back("centre end");
    if (c < 0xC0 || i + 4 > b.size()) {
      ++i;
      continue;
    }
    const auto sub = static_cast<std::uint8_t>(b[i + 1]);
    size_t n = c < 0xD0 ? static_cast<size_t>(kWp5FixedLength[c - 0xC0])
                        : 4 + (static_cast<std::uint8_t>(b[i + 2]) | static_cast<size_t>(static_cast<std::uint8_t>(b[i + 3])) << 8);
    if (c == 0xC1) out.push_back(sub == 0xE0 ? "centre" : "tab");
    if (c == 0xC2) out.push_back(sub == 0x01 ? "left-right indent" : "indent");
    if (c == 0xC5) out.push_back(sub == 0x01 ? "protect off" : "protect on");
    if (c == 0xC6) out.push_back("end of indent");
    if (c == 0xD0) out.push_back("spacing " + std::to_string(static_cast<std::uint8_t>(b[i + 7])));
    // The level byte is reported as stored: a fixed number with level byte 0x82 becomes "number
    // 130".
    if (c == 0xD8) out.push_back(Level(static_cast<std::uint8_t>(b[i + 4])));
    if (c == 0xD6) {
      out.push_back("footnote");
      Structure5From(b.substr(i + 20, n - 24), out);
      out.push_back("footnote end");
    }
    i += n;
  }
}

}  // namespace

std::vector<std::string> ParagraphStructure5(std::string_view body) {
  std::vector<std::string> out;
  Structure5From(body, out);
  return out;
}

std::vector<std::string> ParagraphStructure42(std::string_view b) {
  std::vector<std::string> out;
  bool inFootnote = false;
  size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<std::uint8_t>(b[i]);
    // Inside a footnote, E2 is its end whatever follows.
    const size_t n = c == 0xE2 && inFootnote ? 1 : c >= 0xC0 ? Wp42Length(b, i) : 0;
    if (c == 0x0A) out.push_back("hard return");
    if (c == 0x0D) out.push_back("soft return");
    if (c == 0x83) out.push_back("centre end");
    if (c == 0x09) out.push_back("tab");
    if (n == 0 || i + n > b.size()) {
      ++i;
      continue;
    }
    // 4.2 stores twice the spacing: 04 gives "spacing 2", the name that 5.0 gets from a plain 02.
    if (c == 0xC1) out.push_back("spacing " + std::to_string(static_cast<std::uint8_t>(b[i + 2]) / 2));
    if (c == 0xC3) out.push_back("centre");
    if (c == 0xCC) out.push_back("indent");
    if (c == 0xE0) out.push_back("left-right indent");
    if (c == 0xDE) out.push_back("end of indent");
    if (c == 0xEC) out.push_back(b[i + 1] == 1 ? "protect off" : "protect on");
    if (c == 0xEF) out.push_back(Level(static_cast<std::uint8_t>(b[i + 1])));
    if (c == 0xE2) {
      out.push_back(inFootnote ? "footnote end" : "footnote");
      inFootnote = !inFootnote;
    }
    // Skipping the whole code matters here: the left-right indent E0 00 0A E0 holds a 0A that
    // would otherwise count as a hard return.
    i += n;
  }
  return out;
}
