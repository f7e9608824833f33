// File services behind DOS names: a buffered text input that delivers lines
// in parts, byte files read and written in blocks, and the failure numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/drives.h"
#include "host/failures.h"
#include "host/text_encoding.h"

// A text file read through a 64 KB buffer, or text held in memory. A line
// ends at CR LF, a lone CR or a lone LF; Ctrl-Z or the end of the data ends
// the input.
struct TextInput {
  int fd = -1;
  bool open = false;
  std::string_view memory;  // the source when fd is -1
  std::size_t memoryPos = 0;
  std::uint8_t buffer[65536];
  std::size_t bufferPos = 0;
  std::size_t bufferLen = 0;
  bool ended = false;  // Ctrl-Z or end of data seen
  // How the file's bytes become code page 437; none: as they stand.
  TextDecoder* decoder = nullptr;
  // The input ended at a Ctrl-Z, and whether that stood at a line's start.
  bool endedAtMark = false;
  bool markStartsLine = false;
  bool atLineStart = true;  // no character of the current line read yet
};

// Opens for reading; on failure returns false with the failure number.
bool OpenTextInput(TextInput& in, const Drives& drives, std::string_view dosName, int& failure);
void OpenTextInputMemory(TextInput& in, std::string_view text);
// The byte that ends a text input, Ctrl-Z.
constexpr std::uint8_t kTextEndMark = 0x1A;
// TextInputAtEnd when no byte of the input waits in the buffer.
bool TextInputAtEndOfBuffer(TextInput& in);
// True when no character is left before the end of the input. Asked for
// every line, so that a byte waiting in the buffer answers it at once.
inline bool TextInputAtEnd(TextInput& in) {
  if (!in.ended && in.bufferPos < in.bufferLen && in.buffer[in.bufferPos] != kTextEndMark) return false;
  return TextInputAtEndOfBuffer(in);
}
// Reads up to max characters of the current line into dst and returns how
// many. lineEnded is true when the line's end follows them (it is consumed)
// or the input ends there; false when more characters of the line follow.
int ReadLinePart(TextInput& in, std::uint8_t* dst, int max, bool& lineEnded);
// After the input ended at a Ctrl-Z: reads on, and tells whether anything
// but Ctrl-Z, blanks and line ends follows the mark (text that was not read).
bool TextAfterEndMark(TextInput& in);
void CloseTextInput(TextInput& in);

// How an output reaches its target (host/output_file.h): not at all (an
// input, or memory), through a temporary file that replaces it, or made in
// the host's temporary folder and copied into the target once whole.
enum class OutputWay : std::uint8_t { None, Replace, Through };

// A file read or written in blocks, or a string in memory.
struct ByteFile {
  int fd = -1;
  bool open = false;
  std::string* memory = nullptr;  // source or sink when fd is -1
  std::size_t memoryPos = 0;
  // Bytes WriteBlock has put in the file, those of a write that failed part
  // way included; for a file written straight through, where the next write
  // lands, pipes and devices included.
  std::uint64_t written = 0;
  // Where a failure of this file strikes, as a message names it.
  FailedAt place = FailedAt::Unsaid;
  // An output: how it reaches its target, whether the run has begun writing
  // it, the target with its links followed, the target's folder as it was
  // opened at the start (wherever it is moved meanwhile), the target itself
  // for a copy into it, and the temporary file while it exists.
  OutputWay way = OutputWay::None;
  bool begun = false;
  std::string target;
  int folder = -1;
  int through = -1;
  std::string unfinished;
};

bool OpenByteFileRead(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure);
void UseMemoryFile(ByteFile& f, std::string* data);
// Failures of these end the run with their failure number: a short read is
// 100, a short write or a full disk 101.
std::int64_t ByteFileSize(ByteFile& f);
void ReadBlock(ByteFile& f, void* data, std::size_t n);
void WriteBlock(ByteFile& f, const void* data, std::size_t n);
void CloseByteFile(ByteFile& f);
// Closes without reporting anything; for the exit handler.
void CloseByteFileQuietly(ByteFile& f);

// Where the next write lands, and a move to another place, for writers that
// patch what they wrote before (a package's entry headers). A move past the
// end leaves a gap that a later write fills; failures end the run like writes.
std::int64_t ByteFilePosition(ByteFile& f);
void SeekByteFile(ByteFile& f, std::int64_t position);

// An unnamed file in the host's temporary folder ($TMPDIR, else /tmp) that
// goes when it is closed: room for what a writer keeps until its end. It is
// read and written as any byte file; failing to make it ends the run with
// its failure number.
void OpenScratchFile(ByteFile& f);

// Opens for reading and writing and closes again: true with the size when the
// file could be opened (it exists, is a file and is not read-only).
bool ProbeReadWrite(const Drives& drives, std::string_view dosName, std::int64_t& size);
// Opens for reading only and closes again: true with the size when the file
// exists, is no folder and can be read. A FIFO is probed without waiting for
// its writer.
bool ProbeRead(const Drives& drives, std::string_view dosName, std::int64_t& size);
