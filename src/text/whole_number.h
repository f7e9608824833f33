// The one rule by which whole numbers given as text are read: leading blanks,
// an optional sign, then decimal digits or "$" and hexadecimal digits, and
// nothing after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Empty when the text is not such a number or does not fit in 32 bits.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
