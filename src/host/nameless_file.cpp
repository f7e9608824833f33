/*
 * Makes temporary files that live only as long as their descriptor, trying an unnamed open first
 * and a named, at once unlinked file second.
 */
#include "host/nameless_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/failures.h"
#include "host/interrupted.h"
#include "host/run_end.h"

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as unset.
  return tmp && *tmp ? tmp : "/tmp";
}

int MakeNamelessFile(const std::string& folder) {
#ifdef O_TMPFILE
  int fd = RetryInterrupted([&] { return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); });
  // These three errors mean O_TMPFILE is not supported here, so the named way is tried; another,
  // such as ENOENT, returns with errno intact for the caller.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
#endif
  std::string name = folder + "/.zirno-kept-XXXXXX";
  int named = RetryInterrupted([&] { return ::mkostemp(name.data(), O_CLOEXEC); });
  // mkostemp wrote the real name over the X's; the open descriptor keeps the file alive.
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

int MakeNamelessFileOrFail(const std::string& folder) {
  const int fd = MakeNamelessFile(folder);
  if (fd < 0) FailRun(errno == ENOENT ? kPathNotFound : FailureNumber(errno, kGeneralFailure));
  return fd;
}
