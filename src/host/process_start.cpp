// The process's start: closed standard streams stand in as /dev/null, and a
// write past the file-size limit fails with EFBIG instead of ending us.
#include "host/process_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "host/failures.h"
#include "host/interrupted.h"

namespace {

constexpr int kStandardOutput = 1;
constexpr int kLastStandardStream = 2;

bool gOutputWasClosed = false;

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

int PrepareProcess() {
  // A closed stream's number would go to the next file opened, and console
  // text would be written into the document or answers read from the outline.
  // open takes the lowest free number, so each call fills the gap at hand.
  for (int fd = 0; fd <= kLastStandardStream; ++fd) {
    if (IsOpen(fd)) continue;
    if (fd == kStandardOutput) gOutputWasClosed = true;
    if (RetryInterrupted([] { return ::open("/dev/null", O_RDWR | O_NOCTTY); }) < 0)
      return FailureNumber(errno, kGeneralFailure);
  }
  signal(SIGXFSZ, SIG_IGN);
  return 0;
}

void IgnoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

bool StandardOutputWasClosed() { return gOutputWasClosed; }
