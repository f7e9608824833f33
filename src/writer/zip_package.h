// A ZIP package (an OpenDocument file is one), written through the host's
// output file: parts one after another, each streamed in pieces, then the
// directory.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

struct ByteFile;

struct ZipPackage {
  ByteFile* file = nullptr;
  void* zip = nullptr;   // the ZIP library's handle while the package is open
  bool partOpen = false;
  std::int64_t position = 0;  // where the library's next write lands
  // The file failed to take a write: the package cannot be completed.
  bool broken = false;
  // Set while the package is closed without a word to the file.
  bool discard = false;
  // The first failure met inside the ZIP library, handed on when it returns.
  std::exception_ptr failure;
};

// Each call ends the run with the failure of the file it met (a full disk:
// 101), with 203 when the ZIP library runs out of memory, or with a write
// fault when it fails otherwise.
void OpenPackage(ZipPackage& p, ByteFile& file);
// Stored parts are written as they are (the format's "mimetype" must be).
void BeginPart(ZipPackage& p, const char* name, bool compressed);
void WritePart(ZipPackage& p, std::string_view bytes);
void EndPart(ZipPackage& p);
// A part whose bytes come compressed already (raw deflate), written with
// WritePart and ended with the size and CRC-32 of what they hold.
void BeginCompressedPart(ZipPackage& p, const char* name, std::uint64_t size);
void EndCompressedPart(ZipPackage& p, std::uint64_t size, std::uint32_t crc);
// Ends an open part and writes the directory that makes the package whole.
void ClosePackage(ZipPackage& p);
// Frees what the ZIP library holds and writes nothing more.
void DiscardPackage(ZipPackage& p);
