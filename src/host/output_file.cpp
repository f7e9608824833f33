// Documents written whole: a temporary file beside the target, renamed over
// it once complete, or for a new document a nameless one, linked to its name
// once complete; devices, FIFOs, and files whose folder refuses a temporary
// file, written through the target itself.
#include "host/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "host/host_calls.h"
#include "host/run_end.h"
#include "host/signals.h"

namespace {

// As many links as the host itself follows before it gives up (ELOOP).
constexpr int kMostLinks = 40;
// Of the target's name, the temporary file's name keeps this many bytes, so
// that it fits the host's limit of 255.
constexpr std::size_t kNameKept = 200;
constexpr char kUnfinishedMark[] = ".zirno-unfinished-";
constexpr int kSuffixLength = 6;
constexpr int kNameTries = 100;
// A temporary file that will replace a document is the user's alone until it
// gets the document's own bits.
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;

bool Failure(int& failure, int hostErrno) {
  failure = FailureNumber(hostErrno, kGeneralFailure);
  return false;
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The temporary file's name but for its six letters.
std::string UnfinishedStem(const std::string& target) {
  return FolderOf(target) + "/." + NameOf(target).substr(0, kNameKept) + kUnfinishedMark;
}

// Where a link leads, read from the link's own folder when it is relative.
bool ReadLink(const std::string& link, std::string& to, int& failure) {
  std::vector<char> buf(256);
  for (;;) {
    ssize_t n = RetryInterrupted([&] { return ::readlink(link.c_str(), buf.data(), buf.size()); });
    if (n < 0) return Failure(failure, errno);
    if (static_cast<std::size_t>(n) < buf.size()) {
      to.assign(buf.data(), static_cast<std::size_t>(n));
      if (to.empty() || to[0] != '/') to = FolderOf(link) + "/" + to;
      return true;
    }
    buf.resize(buf.size() * 2);
  }
}

// Follows the links of path to the file that is replaced or made, so that a
// link stays a link; exists tells whether that file is there, st its status.
bool FollowLinks(std::string& path, bool& exists, struct stat& st, int& failure) {
  for (int i = 0; i <= kMostLinks; ++i) {
    if (RetryInterrupted([&] { return ::lstat(path.c_str(), &st); }) != 0) {
      exists = false;
      return errno == ENOENT || Failure(failure, errno);
    }
    exists = true;
    if (!S_ISLNK(st.st_mode)) return true;
    std::string to;
    if (!ReadLink(path, to, failure)) return false;
    path = to;
  }
  return Failure(failure, ELOOP);
}

// Six letters or digits that another run, or an earlier one, hardly picks alike.
std::string RandomSuffix() {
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

// Makes the temporary file beside target; -1 with errno set when the folder
// does not let it be made.
int CreateUnfinished(const std::string& target, mode_t mode, std::string& path) {
  const std::string stem = UnfinishedStem(target);
  for (int i = 0; i < kNameTries; ++i) {
    path = stem + RandomSuffix();
    HeldSignals held;
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd >= 0) NoteUnfinishedFile(path);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The folder does not let a file be made in it at all.
bool FolderRefuses(int hostErrno) { return hostErrno == EACCES || hostErrno == EPERM || hostErrno == EROFS; }

// A sticky folder (/tmp) lets only the file's owner, its own owner or root
// rename over a file; for anyone else the file can only be written through.
bool FolderLetsReplace(const std::string& target, const struct stat& st) {
  struct stat folder;
  if (RetryInterrupted([&] { return ::stat(FolderOf(target).c_str(), &folder); }) != 0) return true;
  const uid_t me = geteuid();
  return (folder.st_mode & S_ISVTX) == 0 || me == 0 || st.st_uid == me || folder.st_uid == me;
}

// The new document keeps the old one's owner and group where the host lets
// us give them, and its permission bits. It stays the user's alone when
// neither can be given.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != geteuid() || old.st_gid != getegid()) {
    if (RetryInterrupted([&] { return ::fchown(fd, old.st_uid, old.st_gid); }) != 0)
      RetryInterrupted([&] { return ::fchown(fd, static_cast<uid_t>(-1), old.st_gid); });
  }
  RetryInterrupted([&] { return ::fchmod(fd, old.st_mode & kPermissionBits); });
}

void UseOutput(ByteFile& f, int fd, OutputWay way, const std::string& target) {
  f.fd = fd;
  f.open = true;
  f.way = way;
  f.target = target;
}

bool OpenThrough(ByteFile& f, const std::string& target, int fd, int& failure) {
  if (fd < 0) fd = OpenRetrying(target.c_str(), O_WRONLY);
  if (fd < 0) return Failure(failure, errno);
  UseOutput(f, fd, OutputWay::Through, target);
  return true;
}

// A new document is made with no name in the target's folder, where the
// file system allows it, and given the target's name once complete: one
// change to the folder instead of two, and nothing left behind at all, even
// after SIGKILL. A link needs the file's name in /proc.
int CreateNameless(const std::string& target) {
  if (RetryInterrupted([&] { return ::access("/proc/self/fd", X_OK); }) != 0) return -1;
  return OpenRetrying(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY, kNewFileMode);
}

// Gives the nameless file a name; false with errno set when it cannot.
bool LinkNameless(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return RetryInterrupted([&] { return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW); }) == 0;
}

bool OpenNew(ByteFile& f, const std::string& target, int& failure) {
  int fd = CreateNameless(target);
  if (fd >= 0) {
    UseOutput(f, fd, OutputWay::Replace, target);
    return true;
  }
  fd = CreateUnfinished(target, kNewFileMode, f.unfinished);
  if (fd < 0) return Failure(failure, errno);
  UseOutput(f, fd, OutputWay::Replace, target);
  return true;
}

// An existing document: it must be writable as it stands, so that a read-only
// file or another user's file is refused as a write through it would be.
bool OpenReplacing(ByteFile& f, const std::string& target, const struct stat& st, int& failure) {
  if (IsReadOnly(st)) {
    failure = kAccessDenied;
    return false;
  }
  int targetFd = OpenRetrying(target.c_str(), O_WRONLY);
  if (targetFd < 0) return Failure(failure, errno);
  if (!FolderLetsReplace(target, st)) return OpenThrough(f, target, targetFd, failure);
  int fd = CreateUnfinished(target, kPrivateMode, f.unfinished);
  const int created = errno;
  if (fd < 0 && FolderRefuses(created)) return OpenThrough(f, target, targetFd, failure);
  ::close(targetFd);
  if (fd < 0) return Failure(failure, created);
  KeepOwnerAndMode(fd, st);
  UseOutput(f, fd, OutputWay::Replace, target);
  return true;
}

// A failed run's file where no document was: it becomes the document, unless
// one has appeared meanwhile. A link, unlike a rename, never replaces one; on
// a file system without links nothing is left, as where the format keeps
// nothing.
void PlaceIfNoDocument(ByteFile& f) {
  if (f.unfinished.empty()) {
    LinkNameless(f.fd, f.target);
    return;
  }
  // The bytes must be in the file before another name shows them.
  ::close(f.fd);
  f.fd = -1;
  ::link(f.unfinished.c_str(), f.target.c_str());
}

// A complete nameless document takes the target's name. A document that
// appeared there meanwhile is replaced, as a rename replaces it: the file
// gets a temporary name first.
bool PlaceNameless(ByteFile& f) {
  if (LinkNameless(f.fd, f.target)) return true;
  if (errno != EEXIST) return false;
  const std::string stem = UnfinishedStem(f.target);
  for (int i = 0; i < kNameTries; ++i) {
    f.unfinished = stem + RandomSuffix();
    if (LinkNameless(f.fd, f.unfinished)) {
      NoteUnfinishedFile(f.unfinished);
      return RetryInterrupted([&] { return ::rename(f.unfinished.c_str(), f.target.c_str()); }) == 0;
    }
    if (errno != EEXIST) break;
  }
  f.unfinished.clear();
  return false;
}

}  // namespace

std::string FolderOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

bool OpenOutput(ByteFile& f, const std::string& hostPath, int& failure) {
  f = ByteFile{};
  std::string target = hostPath;
  bool exists = false;
  struct stat st;
  if (!FollowLinks(target, exists, st, failure)) return false;
  if (!exists) return OpenNew(f, target, failure);
  // A device or a FIFO is written through itself; a folder refuses that.
  if (!S_ISREG(st.st_mode)) return OpenThrough(f, target, -1, failure);
  return OpenReplacing(f, target, st, failure);
}

bool CreateByteFile(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure) {
  f = ByteFile{};
  HostName host = ResolveNew(drives, dosName);
  if (host.failure != 0) {
    failure = host.failure;
    return false;
  }
  const bool listingWasCurrent = ListingIsCurrent(drives, host.path);
  if (!OpenOutput(f, host.path, failure)) return false;
  // The folder changed only by a file of this run: its listing stays current.
  if (!f.unfinished.empty())
    NoteCreatedFile(drives, f.unfinished, listingWasCurrent && FolderOf(f.unfinished) == FolderOf(host.path));
  return true;
}

void BeginOutput(ByteFile& f) {
  if (f.begun) return;
  f.begun = true;
  if (f.way != OutputWay::Through) return;
  struct stat st;
  if (FstatRetrying(f.fd, st) != 0) FailRunOnHostError(errno, kGeneralFailure);
  // A device or a pipe has nothing to empty.
  if (S_ISREG(st.st_mode) && RetryInterrupted([&] { return ::ftruncate(f.fd, 0); }) != 0)
    FailRunOnHostError(errno, kWriteFault);
}

namespace {

// A failure to place the document ends the run with its number, and the
// target stays as it was.
[[noreturn]] void FailCommit(ByteFile& f, int hostErrno) {
  AbandonOutput(f);
  FailRunOnHostError(hostErrno, kWriteFault);
}

// The nameless file gets its name while it is open, so a lost write that
// only its close reports is looked for afterwards: the name then goes again.
void CommitNameless(ByteFile& f) {
  {
    HeldSignals held;
    // A signal that came before the document was in place keeps the old one.
    if (held.EndIsPending()) return AbandonOutput(f);
    if (!PlaceNameless(f)) FailCommit(f, errno);
    ForgetUnfinishedFile(f.unfinished);
  }
  const std::string target = f.target;
  const int fd = f.fd;
  f = ByteFile{};
  if (::close(fd) != 0 && errno != EINTR) {
    const int closeErrno = errno;
    ::unlink(target.c_str());
    FailRunOnHostError(closeErrno, kWriteFault);
  }
}

}  // namespace

void CommitOutput(ByteFile& f) {
  if (f.way != OutputWay::Replace) return CloseByteFile(f);
  if (f.unfinished.empty()) return CommitNameless(f);
  // Some file systems report a lost write only when the file is closed.
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) FailCommit(f, errno);
  HeldSignals held;
  // A signal that came before the document was in place keeps the old one.
  if (held.EndIsPending()) return AbandonOutput(f);
  if (RetryInterrupted([&] { return ::rename(f.unfinished.c_str(), f.target.c_str()); }) != 0) FailCommit(f, errno);
  ForgetUnfinishedFile(f.unfinished);
  f = ByteFile{};
}

void AbandonOutput(ByteFile& f) {
  const std::string unfinished = f.unfinished;
  CloseByteFileQuietly(f);
  if (unfinished.empty()) return;
  HeldSignals held;
  ::unlink(unfinished.c_str());
  ForgetUnfinishedFile(unfinished);
}

void SettleFailedOutput(ByteFile& f, bool cutShortOpens) {
  if (f.begun && f.way == OutputWay::Replace && cutShortOpens) {
    PlaceIfNoDocument(f);
  } else if (f.begun && f.way == OutputWay::Through && !cutShortOpens) {
    struct stat st;
    if (FstatRetrying(f.fd, st) == 0 && S_ISREG(st.st_mode)) RetryInterrupted([&] { return ::ftruncate(f.fd, 0); });
  }
  AbandonOutput(f);
}
