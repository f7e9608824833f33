// Documents written whole: the bytes go to a temporary file in the folder of
// the target, which takes the target's place only when the document is
// complete, so that an old document survives every failure, signal and
// second run writing the same name.
//
// To write a document at a host path:
//
//   ByteFile out;
//   int failure = 0;
//   if (!OpenOutput(out, "/srv/notes.wp5", failure)) ...  // failure: a DOS number (5 access denied, ...)
//   BeginOutput(out);           // the run begins writing the document
//   WriteBlock(out, bytes, n);  // files.h, as often as the document needs
//   CommitOutput(out);          // complete: the document takes the target's place
//
// and at every other end exactly one of these, which never throw:
//
//   AbandonOutput(out);               // the target stays as it was; nothing new is left
//   SettleFailedOutput(out, cutShortOpens);  // a failure: see below
//
// The target is the path with its links followed: a symbolic link stays a
// link, and the file it leads to is replaced, keeping its permission bits
// (and its owner, where the host allows it). The temporary file's name is the
// target's with a full stop before it and ".zirno-unfinished-" and six
// letters after it; a new document's temporary file has no name at all where
// the file system allows that, and gets the target's once complete. Only a regular file, or no file, is ever replaced. A
// target that is none (a device, a FIFO, a link to one) is written through
// itself, and so is an existing file whose folder does not let a temporary
// file be made or the file be replaced, when the file itself can be written;
// then BeginOutput empties a regular file, and what was written stays at
// every end.
//
// While a temporary file exists, a signal that ends the process removes it
// (host/signals.h).
#pragma once

#include <string>
#include <string_view>

#include "host/drives.h"
#include "host/files.h"

// The folder part of a host path: "." for a bare name.
std::string FolderOf(const std::string& hostPath);

// Opens the output for writing; the target is not touched yet. A regular
// target without its owner's write bit is read-only, even for root, and is
// refused with 5 (access denied), as is one this user cannot write. A new
// document gets mode 0666 less the umask.
bool OpenOutput(ByteFile& f, const std::string& hostPath, int& failure);
// The DOS face's way in: the DOS name is found as ResolveNew finds it, then
// opened by OpenOutput.
bool CreateByteFile(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure);
// The run begins writing: a target written through itself is emptied now, so
// that a run refused before keeps it.
void BeginOutput(ByteFile& f);
// The document is complete: it replaces the target, or the target written
// through is closed. A failure ends the run with its number, and the target
// then stays as it was.
void CommitOutput(ByteFile& f);
// The run ends with no new document: the temporary file goes, the target
// stays exactly as it was.
void AbandonOutput(ByteFile& f);
// The run failed after it began writing. An existing document stays as it
// was. Where there was none, what was written becomes the document when
// cutShortOpens (a format whose beginning still opens); otherwise nothing is
// left, and a regular file written through itself is emptied.
void SettleFailedOutput(ByteFile& f, bool cutShortOpens);
