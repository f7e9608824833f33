// The host's file calls as every file service makes them: again when a signal
// interrupts them, and never taking a terminal as the controlling one; and
// the read-only rule of DOS files.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "host/interrupted.h"

inline int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  return RetryInterrupted([&] { return ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode); });
}

inline int FstatRetrying(int fd, struct stat& st) {
  return RetryInterrupted([&] { return ::fstat(fd, &st); });
}

// Writes all n bytes, again after a signal and after a part; false with errno
// set once the file takes no more. Safe in a signal handler.
inline bool WriteWhole(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t put = RetryInterrupted([&] { return ::write(fd, data, n); });
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    data += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

// A read-only file as DOS knew it: no owner write bit, whoever runs us.
inline bool IsReadOnly(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0; }
