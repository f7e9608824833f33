// Files no name leads to, for bytes a run keeps until its end: whatever
// ends the run (done, stopped, failed, killed), the file system removes them
// and nothing is left behind.
#pragma once

#include <string>

// The host's folder for temporary files: $TMPDIR, else /tmp.
std::string TemporaryFolder();

// A file for reading and writing in `folder`: unnamed where the file system
// allows it, else named for a moment and unlinked before any byte is
// written. -1 with errno set when the folder does not let it be made.
int MakeNamelessFile(const std::string& folder);

// The same, ending the run with its failure number when it cannot be made;
// a folder that is not there is a path not found.
int MakeNamelessFileOrFail(const std::string& folder);
