// Documents for host paths and for standard output.
#include "run/unix_output.h"

#include "host/unix_files.h"

bool OpenDocument(ByteFile& out, const DocumentTarget& target, int& error) {
  if (target.standardOutput) return OpenSpool(out, error);
  return CreateOutputPath(out, target.path, error);
}

bool KeepDocument(ByteFile& out, const DocumentTarget& target, int& error) {
  if (target.standardOutput) return CopySpoolToStandardOutput(out, error);
  CloseByteFile(out);
  return true;
}

void DropDocument(ByteFile& out, const DocumentTarget&) { CloseByteFileQuietly(out); }
