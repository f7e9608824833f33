// How an outline's bytes are read: as code page 437, the outline program's
// own; as UTF-8, each character a character of the document; as UTF-8 that
// was code page 437 once, each character its code page 437 byte, so that
// the marks stay marks; auto decides between the first two from the text.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/document_code_page.h"
#include "text/utf8_cp437.h"
#include "text/utf8_document.h"

enum class TextEncoding { Cp437, Utf8, Utf8Marks, Auto };

// A stream that cannot be read twice is held in memory while auto decides,
// at most this much; text valid as UTF-8 that far is taken as UTF-8.
constexpr std::size_t kEncodingHoldLimit = 16 * 1024 * 1024;

struct TextDecoder {
  // Auto until the text has shown what it is.
  TextEncoding encoding = TextEncoding::Auto;
  Utf8ToDocument utf8;
  Utf8ToCp437 marks;
  // The bytes that the characters of a UTF-8 outline travel as.
  DocumentCodePage page;
  // The text began with a UTF-16 byte-order mark and was not read.
  bool utf16 = false;
  bool started = false;
  // Bytes read ahead while deciding, handed on before the file's next ones.
  std::string held;
  std::size_t heldPos = 0;
  std::vector<std::uint8_t> raw;
};

// Reads up to size (at least 2) bytes of the document's text from fd into out:
// the count, 0 at the end, -1 with errno on a failed read (EILSEQ, with
// utf16 set, for UTF-16 text). Auto reads UTF-8 when the text begins with a
// byte-order mark, or when it is valid UTF-8 and holds a character of more
// than one byte; otherwise code page 437.
ssize_t ReadDecoded(TextDecoder& d, int fd, std::uint8_t* out, std::size_t size);
// What became "?" on the way, in the encoding the text was read in.
const ReplacedText& ReplacedBy(const TextDecoder& d);
