// The one door through which the Unix face's documents reach their names:
// a host path, or standard output.
#pragma once

#include <string>

#include "host/files.h"

struct DocumentTarget {
  std::string path;  // unused for standard output
  bool standardOutput = false;
};

bool OpenDocument(ByteFile& out, const DocumentTarget& target, int& error);
// The document is whole: it takes its name, or goes to standard output.
bool KeepDocument(ByteFile& out, const DocumentTarget& target, int& error);
// The run stopped or failed: an old document stays as it was.
void DropDocument(ByteFile& out, const DocumentTarget& target);
