// Documents for host paths, through the whole-document writing of the
// output files, and for standard output, through a spool.
#include "run/unix_output.h"

#include "host/output_file.h"
#include "host/unix_files.h"
#include "run/unix_messages.h"

std::string OpenDocument(ByteFile& out, const DocumentTarget& target) {
  int error = 0;
  if (target.standardOutput) return OpenSpool(out, error) ? "" : ErrorText(error);
  return OpenOutput(out, target.path, error) ? "" : FailureText(error);
}

std::string KeepDocument(ByteFile& out, const DocumentTarget& target) {
  int error = 0;
  if (target.standardOutput) return CopySpoolToStandardOutput(out, error) ? "" : ErrorText(error);
  CommitOutput(out);
  return {};
}

void DropDocument(ByteFile& out, const DocumentTarget& target) {
  if (target.standardOutput) CloseByteFileQuietly(out);
  else AbandonOutput(out);
}
