// How an outline's bytes are read: as code page 437, the outline program's
// own, or as UTF-8 turned into code page 437; auto decides from the text.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/utf8_cp437.h"

enum class TextEncoding { Cp437, Utf8, Auto };

// A stream that cannot be read twice is held in memory while auto decides,
// at most this much; text valid as UTF-8 that far is taken as UTF-8.
constexpr std::size_t kEncodingHoldLimit = 16 * 1024 * 1024;

struct TextDecoder {
  // Auto until the text has shown what it is.
  TextEncoding encoding = TextEncoding::Auto;
  Utf8ToCp437 utf8;
  // Bytes read ahead while deciding, handed on before the file's next ones.
  std::string held;
  std::size_t heldPos = 0;
  std::vector<std::uint8_t> raw;
};

// Reads up to size (at least 2) bytes of code page 437 text from fd into out:
// the count, 0 at the end, -1 with errno on a failed read. Auto reads UTF-8
// when the text begins with a byte-order mark, or when it is valid UTF-8 and
// holds a character of more than one byte; otherwise code page 437.
ssize_t ReadDecoded(TextDecoder& d, int fd, std::uint8_t* out, std::size_t size);
