// Documents for host paths, through the whole-document writing of the
// output files, and for standard output, through a spool.
#include "run/unix_output.h"

#include <cerrno>

#include "host/error_stream.h"
#include "host/nameless_file.h"
#include "host/output_file.h"
#include "host/process_start.h"
#include "host/signals.h"
#include "host/unix_files.h"
#include "run/unix_messages.h"

namespace {

std::string InTemporaryFolder(int error) { return "in the temporary folder " + TemporaryFolder() + ": " + ErrorText(error); }

std::string ProblemText(const OutputProblem& problem) {
  switch (problem.why) {
    case OutputRefused::ForeignLink:
      return "a symbolic link that another user owns in a shared folder is not followed";
    case OutputRefused::TemporaryFolder:
      return InTemporaryFolder(problem.hostError);
    case OutputRefused::HostError:
      break;
  }
  return FailureText(problem.failure);
}

}  // namespace

std::string OpenDocument(ByteFile& out, const DocumentTarget& target) {
  int error = 0;
  if (target.standardOutput) {
    if (StandardOutputWasClosed()) return "standard output is closed";
    return OpenSpool(out, error) ? "" : InTemporaryFolder(error);
  }
  OutputProblem problem;
  return OpenOutput(out, target.path, problem) ? "" : ProblemText(problem);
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

bool FailureStrikesDocument(const RunEnd& end) {
  if (end.at != FailedAt::Unsaid) return true;
  return end.exitCode == kWriteFault || end.exitCode == kShortWrite;
}

std::string DocumentFailureText(const RunEnd& end) {
  if (end.at == FailedAt::TemporaryFolder) return InTemporaryFolder(end.hostError);
  return FailureText(end);
}

void DropDocument(ByteFile& out, const DocumentTarget& target) {
  if (target.standardOutput) CloseByteFileQuietly(out);
  else AbandonOutput(out);
}
