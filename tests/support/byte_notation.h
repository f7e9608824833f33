// Expected document bytes written as a reader of the format reads them:
// hexadecimal bytes and quoted text, so that no expectation is built from
// the program's own code tables.
#pragma once

#include <string>
#include <string_view>

// "CC 00 00 CC 'main text' 0A": pairs of hex digits are bytes, text between
// single quotes stands for itself. Blanks between items are ignored.
std::string Bytes(std::string_view notation);
