// The 66-byte prefix that opens a WordPerfect 5.0 document.
#pragma once

#include <array>
#include <cstdint>

#include "host/files.h"

constexpr int kWp5PrefixSize = 66;

std::array<std::uint8_t, kWp5PrefixSize> BuildWp5Prefix();
// Writes the prefix straight to the document file, ahead of the buffer.
void WriteWp5Prefix(ByteFile& file);
