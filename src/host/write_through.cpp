#include "host/write_through.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "host/host_calls.h"
#include "host/signals.h"

namespace {

constexpr std::size_t kCopyBlock = 1 << 20;

int ErrorOf(bool ok) { return ok ? 0 : errno; }

// Room for size bytes in the target, its contents and length untouched. A
// file system that reserves no room is asked for its free space instead.
int Reserve(int target, const struct stat& st, off_t size) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    return EFBIG;
  if (size == 0 || RetryInterrupted([&] { return ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size); }) == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  struct statvfs fs;
  if (size <= st.st_size || RetryInterrupted([&] { return ::fstatvfs(target, &fs); }) != 0) return 0;
  const auto free = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
  return static_cast<unsigned long long>(size - st.st_size) > free ? ENOSPC : 0;
}

// The old document's bytes change only here, with the run's end held off.
int CopyIntoFile(int spool, int target, off_t size, bool& changed) {
  HeldSignals held;
  // A signal that came before the copy keeps the old document.
  if (held.EndIsPending()) return 0;
  if (::lseek(target, 0, SEEK_SET) != 0) return errno;
  if (const int error = CopyFileBytes(spool, target, changed); error != 0) return error;
  changed = true;
  return ErrorOf(RetryInterrupted([&] { return ::ftruncate(target, size); }) == 0);
}

}  // namespace

int CopyFileBytes(int from, int to, bool& changed) {
  if (::lseek(from, 0, SEEK_SET) != 0) return errno;
  std::vector<char> block(kCopyBlock);
  for (;;) {
    const ssize_t n = RetryInterrupted([&] { return ::read(from, block.data(), block.size()); });
    if (n <= 0) return n == 0 ? 0 : errno;
    changed = true;
    if (!WriteWhole(to, block.data(), static_cast<std::size_t>(n))) return errno;
  }
}

int CopyDocumentInto(int spool, int target, bool& changed) {
  changed = false;
  struct stat st, spooled;
  if (FstatRetrying(target, st) != 0 || FstatRetrying(spool, spooled) != 0) return errno;
  // A device or a pipe has no old document to keep.
  if (!S_ISREG(st.st_mode)) return CopyFileBytes(spool, target, changed);
  if (const int error = Reserve(target, st, spooled.st_size); error != 0) return error;
  if (RetryInterrupted([&] { return ::flock(target, LOCK_EX); }) != 0) return errno;
  return CopyIntoFile(spool, target, spooled.st_size, changed);
}
