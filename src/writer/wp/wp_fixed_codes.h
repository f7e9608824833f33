// The codes that carry no value, which both WordPerfect versions write the
// same way: one set per version, each code a copy of its version's table's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "writer/output_buffer.h"

// A code of a version's table, held with room to spare, so that it is
// written in one move whatever its length.
struct WpCode {
  std::array<std::uint8_t, kSpareBytes> bytes{};
  std::uint8_t size = 0;

  constexpr WpCode() = default;
  template <std::size_t N>
  constexpr WpCode(const std::array<std::uint8_t, N>& code) : size(static_cast<std::uint8_t>(N)) {
    static_assert(N <= kSpareBytes);
    for (std::size_t i = 0; i < N; ++i) bytes[i] = code[i];
  }
};

// A one-byte code of a version's table.
constexpr WpCode WpByte(std::uint8_t code) { return WpCode(std::array<std::uint8_t, 1>{code}); }

struct WpFixedCodes {
  WpCode tab, indent, leftRightIndent, indentEnd;
  WpCode centerOn, centerOff, protectOn, protectOff;
  WpCode hyphen, softHyphen, hardSpace;
  WpCode underlineOn, underlineOff, boldOn, boldOff;
  WpCode softReturn, hardReturn, hardPage;
};
