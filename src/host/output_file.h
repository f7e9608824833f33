// Documents written whole: the bytes go to a temporary file in the folder of
// the target, which takes the target's place only when the document is
// complete, so that an old document survives every failure, signal and
// second run writing the same name.
//
// To write a document at a host path:
//
//   ByteFile out;
//   OutputProblem problem;
//   if (!OpenOutput(out, "/srv/notes.wp5", problem)) ...  // problem.failure: a DOS number (5 access denied, ...)
//   BeginOutput(out);           // the run begins writing the document
//   WriteBlock(out, bytes, n);  // files.h, as often as the document needs
//   CommitOutput(out);          // complete: the document takes the target's place
//
// and at every other end exactly one of these, which never throw:
//
//   AbandonOutput(out);               // the target stays as it was; nothing new is left
//   SettleFailedOutput(out, cutShortOpens);  // a failure: see below
//
// The target is the path with its links followed as the kernel follows them
// (host/output_target.h): a symbolic link stays a link, and the file it leads
// to is replaced, keeping its permission bits (and its owner, where the host
// allows it). The target's folder is opened at the start, and everything
// happens in it wherever it is moved meanwhile. The temporary file's name is
// the target's with a full stop before it and ".zirno-unfinished-" and six
// letters after it; a new document's temporary file has no name at all where
// the file system allows that, and gets the target's once complete.
//
// Only a regular file, or no file, is ever replaced. A target that must stay
// the file it is (a device, a FIFO, a name only the host can follow, a
// document with more than one name, or one whose folder lets no temporary
// file be made or the file be replaced) gets its document made whole in the
// host's temporary folder and copied into it at the end (host/write_through.h).
//
// While a temporary file exists, a signal that ends the process removes it
// (host/signals.h).
#pragma once

#include <string>
#include <string_view>

#include "host/drives.h"
#include "host/files.h"
#include "host/output_target.h"

// Why an output could not be opened.
enum class OutputRefused : unsigned char {
  HostError,
  // The name is a symbolic link in a sticky folder that anyone may write,
  // and neither the user nor the folder's owner owns it.
  ForeignLink,
  // The host's temporary folder, where the document was to be made whole.
  TemporaryFolder,
};

struct OutputProblem {
  int failure = 0;    // the DOS number
  int hostError = 0;  // the host's error number behind it
  OutputRefused why = OutputRefused::HostError;
};

// Opens the output for writing; the target is not touched yet. A regular
// target without its owner's write bit is read-only, even for root, and is
// refused with 5 (access denied), as is one this user cannot write. A new
// document gets mode 0666 less the umask.
bool OpenOutput(ByteFile& f, const std::string& hostPath, OutputProblem& problem);
// The DOS face's way in: the DOS name is found as ResolveNew finds it, then
// opened by OpenOutput.
bool CreateByteFile(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure);
// The run begins writing.
void BeginOutput(ByteFile& f);
// The document is complete: it replaces the target, or is copied into it.
// A failure ends the run with its number, and the target then stays as it
// was, but for an input/output error during a copy into it.
void CommitOutput(ByteFile& f);
// The run ends with no new document: the temporary file goes, the target
// stays exactly as it was.
void AbandonOutput(ByteFile& f);
// The run failed after it began writing. An existing document stays as it
// was. Where there was none, what was written becomes the document when
// cutShortOpens (a format whose beginning still opens), and reaches a device
// or a FIFO; otherwise nothing is left.
void SettleFailedOutput(ByteFile& f, bool cutShortOpens);
