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
};

// Opens for reading; on failure returns false with the failure number.
bool OpenTextInput(TextInput& in, const Drives& drives, std::string_view dosName, int& failure);
void OpenTextInputMemory(TextInput& in, std::string_view text);
// True when no character is left before the end of the input.
bool TextInputAtEnd(TextInput& in);
// Reads up to max characters of the current line into dst and returns how
// many. lineEnded is true when the line's end follows them (it is consumed)
// or the input ends there; false when more characters of the line follow.
int ReadLinePart(TextInput& in, std::uint8_t* dst, int max, bool& lineEnded);
void CloseTextInput(TextInput& in);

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
  // An output file keeps what it held, or stays removable, until the run
  // begins writing it: a run refused before then leaves no trace.
  bool begun = true;
  bool createdNew = false;
  // The writer found the output cannot be made readable any more.
  bool broken = false;
  std::string hostPath;
};

bool OpenByteFileRead(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure);
// Opens the output for writing, creating a new one with mode 0666 less the
// umask. An existing file is written through itself (so links are followed)
// and keeps its bytes until BeginOutput; a file without its owner's write bit
// is read-only even for root, and opening it fails with 5 (access denied).
bool CreateByteFile(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure);
// The run begins writing: an existing file is emptied now.
void BeginOutput(ByteFile& f);
// Closes the output quietly; when its run ended before BeginOutput, a file
// this run created is removed, and an existing one is left exactly as it was.
// An output marked broken is removed whatever it held.
void AbandonOutput(ByteFile& f);
// For a format that no reader opens once it is cut short (a package whose
// directory never reached the disk): the run leaves no such file behind.
void MarkOutputBroken(ByteFile& f);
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

// Opens for reading and writing and closes again: true with the size when the
// file could be opened (it exists, is a file and is not read-only).
bool ProbeReadWrite(const Drives& drives, std::string_view dosName, std::int32_t& size);
