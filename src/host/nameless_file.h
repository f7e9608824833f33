// Files no name leads to, for bytes a run keeps until its end: whatever
// ends the run (done, stopped, failed, killed), the file system removes them
// and nothing is left behind.
#pragma once

#include <string>

#include "host/failures.h"

// The host's folder for temporary files: $TMPDIR, else /tmp.
std::string TemporaryFolder();

// A file for reading and writing in the folder open as folderFd (or, with
// AT_FDCWD, at folderPath): unnamed where the file system allows it, else
// named for a moment and unlinked before any byte is written. -1 with errno
// set when the folder does not let it be made.
int MakeNamelessFileAt(int folderFd, const std::string& folderPath);
int MakeNamelessFile(const std::string& folder);

// The same, ending the run with its failure number, told as striking at
// place, when it cannot be made; a folder that is not there is a path not
// found.
int MakeNamelessFileOrFail(int folderFd, const std::string& folderPath, FailedAt place);

// Six letters or digits that another run, or an earlier one, hardly picks
// alike: the end of a temporary file's name.
std::string RandomLetters();
