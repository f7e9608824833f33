// The codes that carry no value, which both WordPerfect versions write the
// same way: one set per version, each code pointing into its version's table.
#pragma once

#include <cstdint>
#include <span>

using WpCode = std::span<const std::uint8_t>;

// A one-byte code of a version's table.
constexpr WpCode WpByte(const std::uint8_t& code) { return {&code, 1}; }

struct WpFixedCodes {
  WpCode tab, indent, leftRightIndent, indentEnd;
  WpCode centerOn, centerOff, protectOn, protectOff;
  WpCode hyphen, softHyphen, hardSpace;
  WpCode underlineOn, underlineOff, boldOn, boldOff;
  WpCode softReturn, hardReturn, hardPage;
};
