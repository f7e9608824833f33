// DOS failure numbers: the host's error numbers in, the numbers a failed run
// shows and exits with out.
#pragma once

enum DosFailure : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kWriteFault = 29,
  kReadFault = 30,
  kGeneralFailure = 31,
  kShortRead = 100,
  kShortWrite = 101,
  // A fault that is no input/output failure: memory ran out.
  kOutOfMemory = 203,
};

// Where a failure struck, for a face that names the file: unsaid, the
// document (or its folder), or the host's temporary folder.
enum class FailedAt : unsigned char { Unsaid, Output, TemporaryFolder };

// The DOS failure number for a host error number; otherwise for the errors
// that DOS had no number of its own for.
int FailureNumber(int hostErrno, int otherwise);
