// The page's markup on its way out: a growable buffer whose appends copy the
// few bytes of most pieces without a call.
#pragma once

#include <cstddef>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "writer/output_buffer.h"

struct Markup {
  std::vector<char> bytes = std::vector<char>(64 * 1024);
  std::size_t used = 0;

  void Put(const char* data, std::size_t n) {
    Room(n);
    PutInRoom(data, n);
  }
  // Room for n bytes after the markup, for pieces copied whole before their
  // size is added, or put without a check of their own.
  bool HasRoom(std::size_t n) const { return bytes.size() - used >= n; }
  char* Room(std::size_t n) {
    if (!HasRoom(n)) bytes.resize(2 * (used + n));
    return End();
  }
  char* End() { return bytes.data() + used; }
  void PutInRoom(const char* data, std::size_t n) {
    CopyBytes(reinterpret_cast<std::uint8_t*>(End()), reinterpret_cast<const std::uint8_t*>(data), n);
    used += n;
  }
  Markup& operator+=(std::string_view s) {
    Put(s.data(), s.size());
    return *this;
  }
  Markup& operator+=(char c) {
    if (used == bytes.size()) bytes.resize(2 * used + 1);
    bytes[used++] = c;
    return *this;
  }
  // The digits go straight into the markup, in room for any int's.
  void PutNumber(int n) {
    constexpr std::size_t kMostDigits = 11;
    char* at = Room(kMostDigits);
    used += static_cast<std::size_t>(std::to_chars(at, at + kMostDigits, n).ptr - at);
  }
  std::size_t size() const { return used; }
  void clear() { used = 0; }
  std::string_view View() const { return {bytes.data(), used}; }
};
