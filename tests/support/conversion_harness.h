// Drives a conversion in-process over a structured file in memory, with the
// settings given directly, and builds expected documents from the code tables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/conversion_settings.h"

struct ConversionResult {
  int exitCode = -1;
  std::string document;
  std::string console;
};

using SettingsChange = std::function<void(ConversionSettings&)>;

// Settings start from their defaults; change adjusts them before the run.
ConversionResult ConvertInMemory(std::string_view input, const SettingsChange& change = {});

// Expected bytes, written from the code tables.
template <std::size_t N>
std::string Code(const std::array<std::uint8_t, N>& code) {
  return std::string(reinterpret_cast<const char*>(code.data()), N);
}
inline std::string Byte(std::uint8_t b) { return std::string(1, static_cast<char>(b)); }
std::string Hex(std::string_view bytes);

// Settings helpers for the common cases.
void Wp5(ConversionSettings& s);

// Empty when the two are equal; otherwise where they first differ, with the
// bytes around that place, so that a long document fails readably.
std::string Difference(std::string_view actual, std::string_view expected);
