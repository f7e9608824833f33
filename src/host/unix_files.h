// Files as the Unix face names them: host paths used exactly as given, and
// standard input and output; errors as the host's error numbers.
#pragma once

#include <cstdint>
#include <string>

#include "host/files.h"

// Opens for reading only; a folder is refused (EISDIR).
bool OpenTextInputPath(TextInput& in, const std::string& path, int& error);
// Standard input, through a descriptor of its own.
bool OpenTextInputStandard(TextInput& in, int& error);
// The size of a regular file being read; 0 for a pipe or a device.
std::int64_t TextInputSize(const TextInput& in);

// Reads a whole file, or standard input when standardInput, into bytes; at
// most `most` bytes and one more, so that a larger file shows as larger.
bool ReadWholeInput(const std::string& path, bool standardInput, std::size_t most, std::string& bytes, int& error);

// What a path leads to, its links followed.
struct PathFacts {
  int error = 0;  // 0, or why it could not be looked at (ENOENT: it is not there)
  bool folder = false;
  bool regular = false;
  bool readOnly = false;  // a file without its owner's write bit, even for root
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};
PathFacts FactsOf(const std::string& path);
// Both lead to one existing file, whatever their spelling.
bool SameFile(const PathFacts& a, const PathFacts& b);

// A document for standard output is made in a file of its own that no name
// leads to, and copied out once whole, so that a stream never gets half a
// document and a package can be patched as it is written.
bool OpenSpool(ByteFile& f, int& error);
// Copies the whole spool to standard output and closes it.
bool CopySpoolToStandardOutput(ByteFile& f, int& error);

// The entry of the current folder spelt as name, or else the first in byte
// order that differs from it only in the case of ASCII letters; empty when
// there is none.
std::string FindInCurrentFolder(const std::string& name);

bool StandardOutputIsTerminal();
// The variable's value; empty when it is not set.
std::string EnvironmentValue(const char* name);
// The host's text for an error number.
std::string ErrorText(int error);
