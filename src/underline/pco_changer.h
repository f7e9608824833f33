// Run mode 2: a copy of a .PCO file with its underline code bytes changed to
// "~" and "^" inside the text region that its header names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/console.h"
#include "host/drives.h"
#include "host/files.h"
#include "text/short_string.h"

// Writes the changed copy of the input as the whole file out and returns; or
// ends the run, whose end then settles out.
void ChangeUnderlineCodes(Console& con, const Drives& drives, const ShortString& inputName,
                          const ShortString& outputName, ByteFile& out);
// What a .PCO file may hold: at most a 64 KB segment, at least the header
// up to the end of its region words.
constexpr std::size_t kPcoMostBytes = 65536;
constexpr std::size_t kPcoLeastBytes = 0x8C;
// Changes the codes of a whole .PCO file of n bytes, kPcoLeastBytes at least,
// inside the region that its header names.
void ChangePcoBytes(std::uint8_t* buf, std::size_t n);
// The two passes over buf[regionStart .. regionStart + regionLength - 1]
// (0-based file positions); look-aheads stop at size.
void ReplaceUnderlineCodes(std::uint8_t* buf, std::size_t size, std::size_t regionStart,
                           std::size_t regionLength);
