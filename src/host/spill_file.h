// Bytes a writer sets aside until the end of its document, in a temporary
// file that no name leads to, so that however the run ends (done, stopped,
// failed, killed) nothing of it is left behind. The writer keeps the first
// bytes in memory itself and moves them here in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A writer moves bytes here once it holds this many, and reads them back
// in pieces of this size.
constexpr std::size_t kSpillBlock = 64 * 1024;

struct SpillFile {
  // The folder the temporary file is made in: the document's own, open
  // (not owned), whose file system takes these bytes in the end anyway.
  // -1: the host's temporary folder.
  int folderFd = -1;
  int fd = -1;
  // Bytes in the file, those of a write that failed part way included.
  std::uint64_t inFile = 0;
};

// Adds the bytes to the file, made at the first call. A failure to make or
// write it ends the run with its failure number; inFile then tells how many
// of the bytes reached the file.
void SpillBytes(SpillFile& s, std::string_view bytes);
// Moves the held bytes to the file and empties held. After a write that
// failed part way, held keeps only what did not reach the file, so that the
// file and memory still hold every byte once.
void SpillHeld(SpillFile& s, std::string& held);
// Hands every byte of the file, in order and in pieces of at most
// kSpillBlock, to `to`, and leaves the spill empty.
void DrainSpill(SpillFile& s, const std::function<void(std::string_view)>& to);
// Lets the temporary file go, quietly; the file system removes it.
void CloseSpill(SpillFile& s);
