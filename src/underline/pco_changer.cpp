// Run mode 2: reads a whole .PCO file, turns its underline code bytes inside
// the header's text region into "~" and "^", and writes the copy.
#include "underline/pco_changer.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "host/dos_names.h"
#include "host/output_file.h"
#include "host/run_end.h"

namespace {

constexpr std::size_t kPcoBufferSize = kPcoMostBytes;
// Header words naming the first and the last byte (inclusive) of the region.
constexpr std::size_t kRegionStartField = 0x86;
constexpr std::size_t kRegionEndField = 0x8A;
// A file must hold both header words whole to be read as a .PCO file.
constexpr std::size_t kPcoHeaderSize = kRegionEndField + 2;
static_assert(kPcoHeaderSize == kPcoLeastBytes);

constexpr std::uint8_t kTildeCode = 0x0F;
constexpr std::uint8_t kCaretCode = 0x10;
constexpr std::uint8_t kTab = 0x09;

// A byte past the end of the file matches no rule.
constexpr int kPastEnd = -1;

int ByteAt(const std::uint8_t* buf, std::size_t size, std::size_t pos) {
  return pos < size ? buf[pos] : kPastEnd;
}

bool IsTextByte(int b) { return b >= 0x20 && b != '<'; }

bool TildeFits(const std::uint8_t* buf, std::size_t size, std::size_t pos) {
  int next = ByteAt(buf, size, pos + 1);
  return IsTextByte(next) || (next == kTab && ByteAt(buf, size, pos + 2) > 0x1F);
}

bool CaretFits(const std::uint8_t* buf, std::size_t size, std::size_t pos) {
  int next = ByteAt(buf, size, pos + 1);
  return IsTextByte(next) || (next == 0 && ByteAt(buf, size, pos + 2) == 0 && ByteAt(buf, size, pos + 3) == 0);
}

std::uint16_t HeaderWord(const std::uint8_t* buf, std::size_t pos) {
  return static_cast<std::uint16_t>(buf[pos] | (buf[pos + 1] << 8));
}

[[noreturn]] void Refuse(Console& con, const char* message) {
  ConsoleWriteLine(con, std::string("\a") + message);
  Abort(con);
}

bool TakeWorkingBuffer(std::vector<std::uint8_t>& buf) {
  try {
    buf.resize(kPcoBufferSize);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The three characters after the first full stop (the first three when there
// is none), upper-cased. A full stop in a folder name is taken as well.
bool HasPcoExtension(const ShortString& name) {
  return EqualIgnoringCase(name.From(CharPos('.', name) + 1).substr(0, 3), "PCO");
}

// The size checks, the read, the change and the write, with the input open.
void CopyWithChangedCodes(Console& con, const Drives& drives, const ShortString& outputName, ByteFile& in,
                          ByteFile& out, std::vector<std::uint8_t>& buf) {
  int failure = 0;
  if (!CreateByteFile(out, drives, outputName.View(), failure)) Refuse(con, "Cannot create output file.");
  std::int64_t size = ByteFileSize(in);
  if (size > static_cast<std::int64_t>(kPcoBufferSize)) Refuse(con, "Sorry. File is bigger than 65536 bytes.");
  if (size < static_cast<std::int64_t>(kPcoHeaderSize))
    Refuse(con, "Sorry. File is too short to be a .PCO file.");
  BeginOutput(out);
  auto n = static_cast<std::size_t>(size);
  ConsoleWriteLine(con, "Reading input file");
  ReadBlock(in, buf.data(), n);
  ChangePcoBytes(buf.data(), n);
  WriteBlock(out, buf.data(), n);
  // The copy takes the output's place last, when nothing else can fail.
  CloseByteFile(in);
  CommitOutput(out);
}

void ReplacePass(std::uint8_t* buf, std::size_t size, std::size_t first, std::size_t end, std::uint8_t code,
                 std::uint8_t replacement, bool (*fits)(const std::uint8_t*, std::size_t, std::size_t)) {
  for (std::size_t pos = first; pos < end; ++pos)
    if (buf[pos] == code && fits(buf, size, pos)) buf[pos] = replacement;
}

}  // namespace

void ChangeUnderlineCodes(Console& con, const Drives& drives, const ShortString& inputName,
                          const ShortString& outputName, ByteFile& out) {
  std::vector<std::uint8_t> buf;
  if (!TakeWorkingBuffer(buf)) Refuse(con, "Not enough memory for this option. Aborting.");
  if (!HasPcoExtension(inputName)) Refuse(con, "Input must be a .PCO file. Aborting.");
  ByteFile in;
  int failure = 0;
  if (!OpenByteFileRead(in, drives, inputName.View(), failure)) Refuse(con, "Cannot find or read input file.");
  try {
    CopyWithChangedCodes(con, drives, outputName, in, out, buf);
  } catch (const RunEnd&) {
    // The run's end settles the output file; the input is known only here.
    if (in.open) CloseByteFileQuietly(in);
    throw;
  }
}

void ChangePcoBytes(std::uint8_t* buf, std::size_t n) {
  std::uint16_t regionStart = HeaderWord(buf, kRegionStartField);
  std::uint16_t regionEnd = HeaderWord(buf, kRegionEndField);
  std::size_t regionLength = regionEnd >= regionStart ? std::size_t{regionEnd} - regionStart + 1 : 0;
  ReplaceUnderlineCodes(buf, n, regionStart, regionLength);
}

void ReplaceUnderlineCodes(std::uint8_t* buf, std::size_t size, std::size_t regionStart,
                           std::size_t regionLength) {
  if (regionStart >= size) return;
  std::size_t end = regionStart + std::min(regionLength, size - regionStart);
  // Pass 2 must see pass 1's tildes: a 0x10 before a changed 0x0F is then
  // followed by a text byte and changes too.
  ReplacePass(buf, size, regionStart, end, kTildeCode, '~', TildeFits);
  ReplacePass(buf, size, regionStart, end, kCaretCode, '^', CaretFits);
}
