// Length-prefixed strings of a declared capacity, and the routines that every
// search, trim and substitution on a line or a name goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/ascii_case.h"

constexpr int kLineCapacity = 255;
constexpr int kNameCapacity = 64;

// Byte 0 holds the length, bytes 1..length the characters; positions are
// 1-based and 0 means "not found". A value longer than the capacity is cut.
struct ShortString {
  std::uint8_t capacity = kLineCapacity;
  std::uint8_t s[256] = {};

  ShortString() = default;
  explicit ShortString(int cap) : capacity(static_cast<std::uint8_t>(cap)) {}
  ShortString(int cap, std::string_view text) : capacity(static_cast<std::uint8_t>(cap)) { Assign(text); }

  int Len() const { return s[0]; }
  bool Empty() const { return s[0] == 0; }
  std::uint8_t operator[](int pos) const { return s[pos]; }
  std::uint8_t& operator[](int pos) { return s[pos]; }
  std::uint8_t Last() const { return s[s[0]]; }
  std::string_view View() const { return {reinterpret_cast<const char*>(s + 1), s[0]}; }
  std::string Str() const { return std::string(View()); }

  void SetLength(int n);
  void Assign(std::string_view text);
  void Append(std::string_view text);
  // Every delivered line gets its return byte this way: no copy is called.
  void Append(std::uint8_t c) {
    if (Len() < capacity) s[++s[0]] = c;
  }
  // Removes count characters from pos on (fewer at the end of the string).
  void Delete(int pos, int count);
  // Inserts text before pos; characters pushed past the capacity are lost.
  void Insert(int pos, std::string_view text);
  // The characters from pos to the end (empty when pos is past the end).
  std::string_view From(int pos) const;
};

int CharPos(std::uint8_t c, const ShortString& str);
void StripLeading(ShortString& str, std::uint8_t c);
int StripLeadingCount(ShortString& str, std::uint8_t c);
void StripTrailing(ShortString& str, std::uint8_t c);
void DropThroughChar(ShortString& str, std::uint8_t c);
void UpperString(ShortString& str);
void BlankToEmpty(ShortString& str);
// Finds the first occurrence of pattern at or after start (1-based); 0 when none.
int SubstringPos(std::string_view pattern, const ShortString& str, int start = 1);
