// Bytes a writer sets aside until the end of its document: the first ones in
// memory, the rest in a temporary file that no name leads to, so that however
// the run ends (done, stopped, failed, killed) nothing of it is left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Bytes beyond this many go to the temporary file, in writes of this size.
constexpr std::size_t kSpillMemory = 64 * 1024;

struct SpillFile {
  // The folder the temporary file is made in: the document's own, whose
  // file system takes these bytes in the end anyway. Empty: the system's.
  std::string folder;
  std::string memory;  // set aside and not yet in the file; the writer appends here
  int fd = -1;
  std::uint64_t inFile = 0;
};

// Moves the bytes in memory to the file once they are many. A failure to
// make or write the file ends the run with its failure number.
void SpillIfFull(SpillFile& s);
// Hands every byte set aside, in order and in pieces of at most
// kSpillMemory, to `to`, and leaves the spill empty.
void DrainSpill(SpillFile& s, const std::function<void(std::string_view)>& to);
// Lets the temporary file go, quietly; the file system removes it.
void CloseSpill(SpillFile& s);
// The folder part of a host path, for SpillFile::folder.
std::string FolderOf(const std::string& hostPath);
