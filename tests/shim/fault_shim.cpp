// A library preloaded into the program for the fault tests: it counts the
// program's calls of each file-system call and fails the chosen one.
//
//   FAULT_CALL    the call to fail: open read write close fstat stat lstat
//                 statvfs ftruncate opendir readdir rename link fchmod
//   FAULT_AT      which of its calls fails, counting from 1
//   FAULT_ALL     set: that call and every later one fail
//   FAULT_ERRNO   the error number it fails with
//   FAULT_SHORT   that call transfers at most this many bytes ("half": half of
//                 what was asked) and the next call of it fails instead
//   FAULT_FD      only calls on this descriptor count; without it calls on
//                 descriptors 0 to 2, the console's, are never counted
//   FAULT_PATH    only calls on a path containing this text count
//   FAULT_COUNTS  a file that receives "call count" lines at the end
//   FAULT_SLOW_MS every counted read waits this many milliseconds first, so
//                 that a small input takes as long as a large one
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

enum Call {
  kOpen, kRead, kWrite, kClose, kFstat, kStat, kLstat, kStatvfs, kFtruncate, kOpendir, kReaddir, kRename, kLink,
  kLinkat, kFchmod, kCalls
};
const char* const kCallNames[kCalls] = {"open",    "read",    "write",     "close",   "fstat",
                                        "stat",    "lstat",   "statvfs",   "ftruncate", "opendir",
                                        "readdir", "rename",  "link",      "linkat",    "fchmod"};

struct Plan {
  bool loaded = false;
  int call = -1;
  long at = 0;
  bool all = false;
  int error = EIO;
  bool shortTransfer = false;
  long shortBytes = 0;  // 0: half of what was asked
  int fd = -1;
  const char* path = nullptr;
  const char* countsFile = nullptr;
  long slowMs = 0;
  long counts[kCalls] = {};
  bool failNext = false;  // a short transfer happened: the next counted call fails
};
Plan plan;

void Load() {
  if (plan.loaded) return;
  plan.loaded = true;
  if (const char* name = std::getenv("FAULT_CALL"))
    for (int c = 0; c < kCalls; ++c)
      if (std::strcmp(name, kCallNames[c]) == 0) plan.call = c;
  if (const char* at = std::getenv("FAULT_AT")) plan.at = std::atol(at);
  plan.all = std::getenv("FAULT_ALL") != nullptr;
  if (const char* error = std::getenv("FAULT_ERRNO")) plan.error = std::atoi(error);
  if (const char* bytes = std::getenv("FAULT_SHORT")) {
    plan.shortTransfer = true;
    plan.shortBytes = std::strcmp(bytes, "half") == 0 ? 0 : std::atol(bytes);
  }
  if (const char* fd = std::getenv("FAULT_FD")) plan.fd = std::atoi(fd);
  plan.path = std::getenv("FAULT_PATH");
  plan.countsFile = std::getenv("FAULT_COUNTS");
  if (const char* slow = std::getenv("FAULT_SLOW_MS")) plan.slowMs = std::atol(slow);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool CountsFd(int fd) {
  Load();
  return plan.fd >= 0 ? fd == plan.fd : fd > STDERR_FILENO;
}

bool CountsPath(const char* path) {
  Load();
  return !plan.path || (path && std::strstr(path, plan.path));
}

enum class Outcome { Pass, Fail, Short };

// Counts one call of c, when it counts at all, and says what happens to it.
Outcome Next(Call c, bool counts) {
  Load();
  if (!counts) return Outcome::Pass;
  const long n = ++plan.counts[c];
  if (c != plan.call) return Outcome::Pass;
  if (plan.failNext) {
    plan.failNext = false;
    return Outcome::Fail;
  }
  if (plan.all ? n < plan.at : n != plan.at) return Outcome::Pass;
  if (!plan.shortTransfer) return Outcome::Fail;
  plan.failNext = true;
  return Outcome::Short;
}

template <typename Result>
Result Failed(Result failure) {
  errno = plan.error;
  return failure;
}

std::size_t ShortLength(std::size_t asked) {
  std::size_t n = plan.shortBytes > 0 ? static_cast<std::size_t>(plan.shortBytes) : asked / 2;
  if (n == 0) n = 1;
  return n < asked ? n : asked;
}

__attribute__((destructor)) void WriteCounts() {
  if (!plan.countsFile) return;
  using OpenFn = int (*)(const char*, int, ...);
  using WriteFn = ssize_t (*)(int, const void*, size_t);
  int fd = Real<OpenFn>("open")(plan.countsFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  std::string text;
  for (int c = 0; c < kCalls; ++c) text += std::string(kCallNames[c]) + " " + std::to_string(plan.counts[c]) + "\n";
  Real<WriteFn>("write")(fd, text.data(), text.size());
  Real<int (*)(int)>("close")(fd);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, unsigned));
    va_end(args);
  }
  if (Next(kOpen, CountsPath(path)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, int, ...)>("open");
  return kReal(path, flags, mode);
}

// Files made in an output's folder are opened relative to it: they count as
// opens of their names.
int openat(int folder, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, unsigned));
    va_end(args);
  }
  if (Next(kOpen, CountsPath(path)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, const char*, int, ...)>("openat");
  return kReal(folder, path, flags, mode);
}

ssize_t read(int fd, void* buf, size_t n) {
  static const auto kReal = Real<ssize_t (*)(int, void*, size_t)>("read");
  if (CountsFd(fd) && plan.slowMs > 0) {
    timespec wait{plan.slowMs / 1000, (plan.slowMs % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
  }
  const Outcome outcome = Next(kRead, CountsFd(fd));
  if (outcome == Outcome::Fail) return Failed<ssize_t>(-1);
  return kReal(fd, buf, outcome == Outcome::Short ? ShortLength(n) : n);
}

ssize_t write(int fd, const void* buf, size_t n) {
  static const auto kReal = Real<ssize_t (*)(int, const void*, size_t)>("write");
  const Outcome outcome = Next(kWrite, CountsFd(fd));
  if (outcome == Outcome::Fail) return Failed<ssize_t>(-1);
  return kReal(fd, buf, outcome == Outcome::Short ? ShortLength(n) : n);
}

// Linux releases the descriptor even when close reports a failure.
int close(int fd) {
  const Outcome outcome = Next(kClose, CountsFd(fd));
  static const auto kReal = Real<int (*)(int)>("close");
  int result = kReal(fd);
  return outcome == Outcome::Pass ? result : Failed(-1);
}

int fstat(int fd, struct stat* st) noexcept {
  if (Next(kFstat, CountsFd(fd)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, struct stat*)>("fstat");
  return kReal(fd, st);
}

int stat(const char* path, struct stat* st) noexcept {
  if (Next(kStat, CountsPath(path)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, struct stat*)>("stat");
  return kReal(path, st);
}

int lstat(const char* path, struct stat* st) noexcept {
  if (Next(kLstat, CountsPath(path)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, struct stat*)>("lstat");
  return kReal(path, st);
}

int statvfs(const char* path, struct statvfs* fs) noexcept {
  if (Next(kStatvfs, CountsPath(path)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, struct statvfs*)>("statvfs");
  return kReal(path, fs);
}

int ftruncate(int fd, off_t length) noexcept {
  if (Next(kFtruncate, CountsFd(fd)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, off_t)>("ftruncate");
  return kReal(fd, length);
}

DIR* opendir(const char* path) {
  if (Next(kOpendir, CountsPath(path)) != Outcome::Pass) return Failed<DIR*>(nullptr);
  static const auto kReal = Real<DIR* (*)(const char*)>("opendir");
  return kReal(path);
}

dirent* readdir(DIR* dir) {
  if (Next(kReaddir, CountsFd(dirfd(dir))) != Outcome::Pass) return Failed<dirent*>(nullptr);
  static const auto kReal = Real<dirent* (*)(DIR*)>("readdir");
  return kReal(dir);
}

int rename(const char* from, const char* to) noexcept {
  if (Next(kRename, CountsPath(from)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, const char*)>("rename");
  return kReal(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  if (Next(kRename, CountsPath(from)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, const char*, int, const char*)>("renameat");
  return kReal(fromFolder, from, toFolder, to);
}

int link(const char* from, const char* to) noexcept {
  if (Next(kLink, CountsPath(from)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(const char*, const char*)>("link");
  return kReal(from, to);
}

// A nameless file is linked from its name in /proc: the name it gets counts.
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  if (Next(kLinkat, CountsPath(to)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
  return kReal(fromFolder, from, toFolder, to, flags);
}

int fchmod(int fd, mode_t mode) noexcept {
  if (Next(kFchmod, CountsFd(fd)) != Outcome::Pass) return Failed(-1);
  static const auto kReal = Real<int (*)(int, mode_t)>("fchmod");
  return kReal(fd, mode);
}

}  // extern "C"
