// The temporary file behind a SpillFile: made at the first bytes, written,
// read back from its start and closed.
#include "host/spill_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/failures.h"
#include "host/interrupted.h"
#include "host/nameless_file.h"
#include "host/run_end.h"

namespace {

void ReadBackFile(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (::lseek(s.fd, 0, SEEK_SET) < 0) FailRunOnHostError(errno, kReadFault);
  std::string block(kSpillBlock, '\0');
  for (std::uint64_t left = s.inFile; left > 0;) {
    const std::size_t want = left < kSpillBlock ? static_cast<std::size_t>(left) : kSpillBlock;
    ssize_t got = RetryInterrupted([&] { return ::read(s.fd, block.data(), want); });
    if (got < 0) FailRunOnHostError(errno, kReadFault);
    if (got == 0) FailRun(kShortRead);
    left -= static_cast<std::uint64_t>(got);
    to(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

void SpillBytes(SpillFile& s, std::string_view bytes) {
  const FailedAt place = s.folderFd >= 0 ? FailedAt::Output : FailedAt::TemporaryFolder;
  if (s.fd < 0) {
    s.fd = s.folderFd >= 0 ? MakeNamelessFileOrFail(s.folderFd, {}, place)
                           : MakeNamelessFileOrFail(AT_FDCWD, TemporaryFolder(), place);
  }
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t put = RetryInterrupted([&] { return ::write(s.fd, bytes.data() + done, bytes.size() - done); });
    if (put < 0) FailRunAt(FailureNumber(errno, kWriteFault), place, errno);
    if (put == 0) FailRunAt(kShortWrite, place, ENOSPC);
    done += static_cast<std::size_t>(put);
    s.inFile += static_cast<std::uint64_t>(put);
  }
}

void SpillHeld(SpillFile& s, std::string& held) {
  const std::uint64_t before = s.inFile;
  try {
    SpillBytes(s, held);
  } catch (...) {
    held.erase(0, static_cast<std::size_t>(s.inFile - before));
    throw;
  }
  held.clear();
}

void DrainSpill(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (s.fd >= 0) ReadBackFile(s, to);
  const int folderFd = s.folderFd;
  CloseSpill(s);
  s.folderFd = folderFd;
}

void CloseSpill(SpillFile& s) {
  if (s.fd >= 0) ::close(s.fd);
  s = SpillFile{};
}
