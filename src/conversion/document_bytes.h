// What the outline's bytes stand for in this document: in a code page 437
// outline each byte is its own character; in a UTF-8 one the document's
// code page lends the bytes that are no mark to the outline's characters,
// and the underline characters take bytes of their own.
#pragma once

#include <cstdint>
#include <functional>

#include "host/files.h"
#include "settings/conversion_settings.h"
#include "text/document_code_page.h"

// The bytes of the underline characters; -1 for one that the outline cannot
// hold (a character that code page 437 lacks, in a code page 437 outline).
struct UnderlineBytes {
  int on = -1;
  int off = -1;
};

// Makes a UTF-8 outline's code page ready before its first byte is read:
// the marks are not lent, the underline characters get their bytes, and a
// character that the document cannot show is to become "?".
void PrepareCodePage(DocumentCodePage& page, const ConversionSettings& settings, std::function<bool(char32_t)> shows);
// The code page of a UTF-8 outline once the text has shown it is one; null
// while its bytes are code page 437.
const DocumentCodePage* UnicodePage(const TextInput& in);
UnderlineBytes UnderlineBytesOf(const TextInput& in, const ConversionSettings& settings);
