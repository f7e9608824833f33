// Reads an outline through its encoding: code page 437 as it stands, UTF-8
// into the document's own bytes or into code page 437, and the look ahead
// that tells code page 437 and UTF-8 apart.
#include "host/text_encoding.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/interrupted.h"

namespace {

constexpr std::size_t kBlock = 65536;
constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// The next bytes of the text: those held first, then the file's.
ssize_t ReadRaw(TextDecoder& d, int fd, std::uint8_t* to, std::size_t size) {
  if (d.heldPos < d.held.size()) {
    const std::size_t n = std::min(size, d.held.size() - d.heldPos);
    std::memcpy(to, d.held.data() + d.heldPos, n);
    d.heldPos += n;
    if (d.heldPos == d.held.size()) {
      d.held = {};
      d.heldPos = 0;
    }
    return static_cast<ssize_t>(n);
  }
  // Text from memory is held whole from the start.
  if (fd < 0) return 0;
  return RetryInterrupted([&] { return ::read(fd, to, size); });
}

bool IsRegularFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Checks the rest of a file from the read position on, without moving it.
bool CheckRestOfFile(int fd, Utf8Check& check) {
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0) return false;
  std::vector<std::uint8_t> block(kBlock);
  for (;;) {
    ssize_t n = RetryInterrupted([&] { return ::pread(fd, block.data(), block.size(), at); });
    if (n < 0) return false;
    if (n == 0 || !CheckUtf8Block(check, block.data(), static_cast<std::size_t>(n))) return true;
    at += n;
  }
}

// Checks what follows in a stream, holding it for the reads to come.
bool CheckRestOfStream(TextDecoder& d, int fd, Utf8Check& check) {
  std::vector<std::uint8_t> block(kBlock);
  while (check.valid && d.held.size() < kEncodingHoldLimit) {
    ssize_t n = RetryInterrupted([&] { return ::read(fd, block.data(), block.size()); });
    if (n < 0) return false;
    if (n == 0) return true;
    d.held.append(reinterpret_cast<const char*>(block.data()), static_cast<std::size_t>(n));
    CheckUtf8Block(check, block.data(), static_cast<std::size_t>(n));
  }
  // Valid that far: a stray byte later becomes "?" like a missing character.
  if (check.valid) check.sequence.needed = 0;
  return true;
}

// Text from memory is held whole: the rest of it is at hand.
bool CheckHeld(const TextDecoder& d, Utf8Check& check) {
  CheckUtf8Block(check, reinterpret_cast<const std::uint8_t*>(d.held.data()) + d.heldPos, d.held.size() - d.heldPos);
  return true;
}

// Settles auto at the text's first byte beyond ASCII; text before it reads
// the same either way. False when a read failed.
bool Decide(TextDecoder& d, int fd, const std::uint8_t* block, std::size_t n) {
  if (d.utf8.atStart && n >= sizeof kByteOrderMark && std::memcmp(block, kByteOrderMark, sizeof kByteOrderMark) == 0) {
    d.encoding = TextEncoding::Utf8;
    return true;
  }
  const std::uint8_t* high = std::find_if(block, block + n, [](std::uint8_t b) { return b >= 0x80; });
  if (high == block + n) return true;
  Utf8Check check;
  if (CheckUtf8Block(check, high, static_cast<std::size_t>(block + n - high))) {
    const bool read = fd < 0              ? CheckHeld(d, check)
                      : IsRegularFile(fd) ? CheckRestOfFile(fd, check)
                                          : CheckRestOfStream(d, fd, check);
    if (!read) return false;
  }
  d.encoding = Utf8CheckSaysUtf8(check) ? TextEncoding::Utf8 : TextEncoding::Cp437;
  return true;
}

// UTF-8 grows into the document's bytes: as much as surely fits in size.
std::size_t RawRoom(std::size_t size) {
  std::size_t n = size;
  while (n > 1 && MaxDocumentBytes(n) > size) n = n * 7 / 8;
  return n;
}

// Text in UTF-16 would be read as code page 437 or as UTF-8 full of "?":
// it is refused before any of it is read.
bool Start(TextDecoder& d, std::size_t got) {
  d.started = true;
  const std::uint8_t* b = d.raw.data();
  d.utf16 = got >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF));
  if (d.utf16) errno = EILSEQ;
  return !d.utf16;
}

void NoteUndecided(TextDecoder& d, std::size_t got) {
  d.utf8.atStart = false;
  TrackAscii(d.utf8.text, d.raw.data(), got);
}

std::size_t Convert(TextDecoder& d, std::size_t got, std::uint8_t* out) {
  if (d.encoding == TextEncoding::Utf8Marks) return Utf8ToCp437Block(d.marks, d.raw.data(), got, out);
  return Utf8ToDocumentBlock(d.utf8, d.page, d.raw.data(), got, out);
}

std::size_t Finish(TextDecoder& d, std::uint8_t* out) {
  if (d.encoding == TextEncoding::Utf8Marks) return FinishUtf8ToCp437(d.marks, out);
  if (d.encoding == TextEncoding::Utf8) return FinishUtf8ToDocument(d.utf8, d.page, out);
  return 0;
}

}  // namespace

ssize_t ReadDecoded(TextDecoder& d, int fd, std::uint8_t* out, std::size_t size) {
  if (d.encoding == TextEncoding::Cp437) return ReadRaw(d, fd, out, size);
  if (d.raw.empty()) d.raw.resize(kBlock);
  const std::size_t rawSize = std::min(d.raw.size(), RawRoom(size));
  for (;;) {
    const ssize_t n = ReadRaw(d, fd, d.raw.data(), rawSize);
    if (n < 0) return n;
    const auto got = static_cast<std::size_t>(n);
    if (!d.started && !Start(d, got)) return -1;
    if (n == 0) return static_cast<ssize_t>(Finish(d, out));
    if (d.encoding == TextEncoding::Auto && !Decide(d, fd, d.raw.data(), got)) return -1;
    if (d.encoding == TextEncoding::Auto || d.encoding == TextEncoding::Cp437) {
      // ASCII read while auto waits counts for the place of a later "?".
      if (d.encoding == TextEncoding::Auto) NoteUndecided(d, got);
      std::memcpy(out, d.raw.data(), got);
      return n;
    }
    // A block that only began a character gives nothing yet: read on.
    if (const std::size_t made = Convert(d, got, out)) return static_cast<ssize_t>(made);
  }
}

const ReplacedText& ReplacedBy(const TextDecoder& d) {
  return d.encoding == TextEncoding::Utf8Marks ? d.marks.text : d.utf8.text;
}
