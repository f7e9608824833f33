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

// What reached the file leaves memory as it goes, so that after a write that
// failed part way the file and memory still hold every byte once.
void MoveMemoryToFile(SpillFile& s) {
  if (s.fd < 0) {
    s.fd = MakeNamelessFile(TemporaryFolder(s));
    if (s.fd < 0) FailRun(FailureNumber(errno, kGeneralFailure));
  }
  while (!s.memory.empty()) {
    ssize_t put = RetryInterrupted([&] { return ::write(s.fd, s.memory.data(), s.memory.size()); });
    if (put < 0) FailRun(FailureNumber(errno, kWriteFault));
    if (put == 0) FailRun(kShortWrite);
    s.inFile += static_cast<std::uint64_t>(put);
    s.memory.erase(0, static_cast<std::size_t>(put));
  }
}

void ReadBackFile(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (::lseek(s.fd, 0, SEEK_SET) < 0) FailRun(FailureNumber(errno, kReadFault));
  std::string block(kSpillMemory, '\0');
  for (std::uint64_t left = s.inFile; left > 0;) {
    const std::size_t want = left < kSpillMemory ? static_cast<std::size_t>(left) : kSpillMemory;
    ssize_t got = RetryInterrupted([&] { return ::read(s.fd, block.data(), want); });
    if (got < 0) FailRun(FailureNumber(errno, kReadFault));
    if (got == 0) FailRun(kShortRead);
    left -= static_cast<std::uint64_t>(got);
    to(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

void SpillIfFull(SpillFile& s) {
  if (s.memory.size() >= kSpillMemory) MoveMemoryToFile(s);
}

void DrainSpill(SpillFile& s, const std::function<void(std::string_view)>& to) {
  if (s.fd >= 0) {
    if (!s.memory.empty()) MoveMemoryToFile(s);
    ReadBackFile(s, to);
  } else {
    for (std::size_t at = 0; at < s.memory.size(); at += kSpillMemory) {
      to(std::string_view(s.memory).substr(at, kSpillMemory));
    }
  }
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
