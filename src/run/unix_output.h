// The one door through which the Unix face's documents reach their names:
// a host path, through a temporary file that takes the name only when the
// document is whole, or standard output, once the document is whole.
#pragma once

#include <string>

#include "host/files.h"
#include "host/run_end.h"

struct DocumentTarget {
  std::string path;  // unused for standard output
  bool standardOutput = false;
};

// Each returns what went wrong, or nothing when all went well.
std::string OpenDocument(ByteFile& out, const DocumentTarget& target);
// The document is whole: it takes its name, or goes to standard output. A
// failure to put it there ends the run with its number.
std::string KeepDocument(ByteFile& out, const DocumentTarget& target);
// A failure that ended the run: what the message about the document says,
// and whether it is about the document at all rather than the outline.
bool FailureStrikesDocument(const RunEnd& end);
std::string DocumentFailureText(const RunEnd& end);
// The run stopped or failed: an old document stays as it was, and nothing
// new is left.
void DropDocument(ByteFile& out, const DocumentTarget& target);
