// The temporary file behind a SpillFile: made without a name where the host
// allows it, otherwise named and removed at once, then written, read back
// from its start and closed.
#include "host/spill_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/failures.h"
#include "host/interrupted.h"
#include "host/run_end.h"

namespace {

std::string TemporaryFolder(const SpillFile& s) {
  if (!s.folder.empty()) return s.folder;
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// A file only this process can reach: O_TMPFILE has no name at all; where
// the file system lacks it, the name made is removed before any byte is
// written.
int MakeNamelessFile(const std::string& folder) {
#ifdef O_TMPFILE
  int fd = RetryInterrupted([&] { return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); });
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
#endif
  std::string name = folder + "/.zirno-notes-XXXXXX";
  int named = RetryInterrupted([&] { return ::mkostemp(name.data(), O_CLOEXEC); });
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

void ReadBackFile(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (::lseek(s.fd, 0, SEEK_SET) < 0) FailRun(FailureNumber(errno, kReadFault));
  std::string block(kSpillBlock, '\0');
  for (std::uint64_t left = s.inFile; left > 0;) {
    const std::size_t want = left < kSpillBlock ? static_cast<std::size_t>(left) : kSpillBlock;
    ssize_t got = RetryInterrupted([&] { return ::read(s.fd, block.data(), want); });
    if (got < 0) FailRun(FailureNumber(errno, kReadFault));
    if (got == 0) FailRun(kShortRead);
    left -= static_cast<std::uint64_t>(got);
    to(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

void SpillBytes(SpillFile& s, std::string_view bytes) {
  if (s.fd < 0) {
    s.fd = MakeNamelessFile(TemporaryFolder(s));
    if (s.fd < 0) FailRun(FailureNumber(errno, kGeneralFailure));
  }
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t put = RetryInterrupted([&] { return ::write(s.fd, bytes.data() + done, bytes.size() - done); });
    if (put < 0) FailRun(FailureNumber(errno, kWriteFault));
    if (put == 0) FailRun(kShortWrite);
    done += static_cast<std::size_t>(put);
    s.inFile += static_cast<std::uint64_t>(put);
  }
}

void DrainSpill(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (s.fd >= 0) ReadBackFile(s, to);
  const std::string folder = s.folder;
  CloseSpill(s);
  s.folder = folder;
}

void CloseSpill(SpillFile& s) {
  if (s.fd >= 0) ::close(s.fd);
  s = SpillFile{};
}

std::string FolderOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return hostPath.empty() ? std::string() : ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}
