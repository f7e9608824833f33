// Documents for host paths, through the whole-document writing of the
// output files, and for standard output, through a spool.
#include "run/unix_output.h"

#include <cerrno>

#include "host/error_stream.h"
#include "host/output_file.h"
#include "host/signals.h"
#include "host/unix_files.h"
#include "run/unix_messages.h"

std::string OpenDocument(ByteFile& out, const DocumentTarget& target) {
  int error = 0;
  if (target.standardOutput) return OpenSpool(out, error) ? "" : ErrorText(error);
  return OpenOutput(out, target.path, error) ? "" : FailureText(error);
}

std::string KeepDocument(ByteFile& out, const DocumentTarget& target) {
  int error = 0;
  if (target.standardOutput) {
    if (CopySpoolToStandardOutput(out, error)) return {};
    if (error != EPIPE) return ErrorText(error);
    // A filter whose reader has gone: the spool has no name to leave behind.
    ProgressEnd();
    EndByBrokenPipe();
  }
  CommitOutput(out);
  return {};
}

void DropDocument(ByteFile& out, const DocumentTarget& target) {
  if (target.standardOutput) CloseByteFileQuietly(out);
  else AbandonOutput(out);
}
