// The character looks and the markup that turns the looks open into those
// wanted, made for every pair before the run, so that a change of look is
// one copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "writer/html/html_markup.h"

// The looks as bits; their elements nest in the order of the bits, so that
// a change closes only what it must.
enum LookBit : std::uint8_t { kUnderline = 1, kBold = 2, kSuperscript = 4, kSubscript = 8 };

// Every set of looks: the four bits.
constexpr int kLooks = 16;

struct LookElement {
  std::uint8_t bit;
  std::string_view open;
  std::string_view close;
};
constexpr std::array<LookElement, 4> kLookElements = {{
    {kUnderline, "<u>", "</u>"},
    {kBold, "<b>", "</b>"},
    {kSuperscript, "<sup>", "</sup>"},
    {kSubscript, "<sub>", "</sub>"},
}};

// At most four end tags and four start tags, in room enough to be copied
// whole.
constexpr std::size_t kLookChangeRoom = 48;
struct LookChangeMarkup {
  char text[kLookChangeRoom] = {};
  std::size_t size = 0;
};

constexpr void AddTag(LookChangeMarkup& m, std::string_view tag) {
  for (char c : tag) m.text[m.size++] = c;
}

// Those open from the first bit that differs on are closed, and those wanted
// from there on opened.
constexpr LookChangeMarkup LookChange(std::uint8_t open, std::uint8_t want) {
  const auto differs = static_cast<std::uint8_t>(open ^ want);
  const auto from = static_cast<std::uint8_t>(differs & (~differs + 1));
  LookChangeMarkup change;
  for (auto e = kLookElements.rbegin(); e != kLookElements.rend(); ++e)
    if (e->bit >= from && (open & e->bit)) AddTag(change, e->close);
  for (const LookElement& e : kLookElements)
    if (e.bit >= from && (want & e.bit)) AddTag(change, e.open);
  return change;
}

constexpr std::array<LookChangeMarkup, kLooks * kLooks> MakeLookChanges() {
  std::array<LookChangeMarkup, kLooks * kLooks> changes{};
  for (int open = 0; open < kLooks; ++open)
    for (int want = 0; want < kLooks; ++want)
      changes[static_cast<std::size_t>(open * kLooks + want)] =
          LookChange(static_cast<std::uint8_t>(open), static_cast<std::uint8_t>(want));
  return changes;
}
inline constexpr std::array<LookChangeMarkup, kLooks * kLooks> kLookChanges = MakeLookChanges();

// Writes the change at `at`, which has room for kLookChangeRoom bytes, and
// returns its size.
inline std::size_t WriteLookChange(char* at, std::uint8_t open, std::uint8_t want) {
  const LookChangeMarkup& change = kLookChanges[static_cast<std::size_t>(open * kLooks + want)];
  std::memcpy(at, change.text, kLookChangeRoom);
  return change.size;
}
