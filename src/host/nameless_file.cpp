#include "host/nameless_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "host/interrupted.h"
#include "host/run_end.h"

namespace {

constexpr int kSuffixLength = 6;
constexpr int kNameTries = 100;
constexpr mode_t kPrivateMode = 0600;

// Where the kernel makes no nameless file there, one with a name, which
// goes again before any byte is written.
int MakeNamedAndUnlink(int folderFd, const std::string& folderPath) {
  const std::string stem = (folderFd == AT_FDCWD ? folderPath + "/" : std::string()) + ".zirno-kept-";
  for (int i = 0; i < kNameTries; ++i) {
    const std::string name = stem + RandomLetters();
    const int fd = RetryInterrupted(
        [&] { return ::openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kPrivateMode); });
    if (fd >= 0) ::unlinkat(folderFd, name.c_str(), 0);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as unset.
  return tmp && *tmp ? tmp : "/tmp";
}

int MakeNamelessFileAt(int folderFd, const std::string& folderPath) {
  const char* where = folderFd == AT_FDCWD ? folderPath.c_str() : ".";
  int fd = RetryInterrupted([&] { return ::openat(folderFd, where, O_TMPFILE | O_RDWR | O_CLOEXEC, kPrivateMode); });
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  return MakeNamedAndUnlink(folderFd, folderPath);
}

int MakeNamelessFile(const std::string& folder) { return MakeNamelessFileAt(AT_FDCWD, folder); }

int MakeNamelessFileOrFail(int folderFd, const std::string& folderPath, FailedAt place) {
  const int fd = MakeNamelessFileAt(folderFd, folderPath);
  if (fd < 0) FailRunAt(errno == ENOENT ? kPathNotFound : FailureNumber(errno, kGeneralFailure), place, errno);
  return fd;
}

std::string RandomLetters() {
  static const char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kSuffixLength];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(getpid()) << 20);
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(mix);
      mix = mix * 6364136223846793005ul + 1442695040888963407ul;
      b ^= static_cast<unsigned char>(mix >> 56);
    }
  }
  std::string suffix;
  for (unsigned char b : bytes) suffix.push_back(kDigits[b % (sizeof kDigits - 1)]);
  return suffix;
}
