// UTF-8 text in, the document's bytes out: ASCII as it stands, the signs as
// the outline's sign bytes, the underline characters as their bytes, and
// every other character, composed, as the byte or carried sequence that the
// document's code page gives it, or "?" where the format cannot show it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/composed_form.h"
#include "text/document_code_page.h"
#include "text/replaced_text.h"
#include "text/utf8_sequence.h"

struct Utf8ToDocument {
  Utf8Sequence sequence;
  bool atStart = true;  // a byte-order mark counts only as the first character
  ComposedForm composing;
  // Characters the format cannot show, characters past the code page's
  // room, and bytes that are no UTF-8: each became "?".
  ReplacedText text;
};

// The most bytes that n bytes of UTF-8 become: a character of two bytes may
// compose into three characters of a carried sequence each, and the
// characters held from before come out too.
constexpr std::size_t MaxDocumentBytes(std::size_t n) {
  return n / 2 * 3 * kCarriedLength + (kMaxComposedCharacters + 1) * kCarriedLength + 1;
}

// Turns n bytes of UTF-8 into the document's bytes at out, which holds at
// least MaxDocumentBytes(n) bytes, and returns how many it wrote. The last
// character may be held back, as may a sequence cut by the block's end.
std::size_t Utf8ToDocumentBlock(Utf8ToDocument& d, DocumentCodePage& page, const std::uint8_t* in, std::size_t n,
                                std::uint8_t* out);
// At the end of the text: what is held, and a sequence cut short as "?".
std::size_t FinishUtf8ToDocument(Utf8ToDocument& d, DocumentCodePage& page, std::uint8_t* out);
