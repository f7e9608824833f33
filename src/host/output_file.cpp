// Documents written whole: a temporary file beside the target, renamed over
// it once complete, or for a new document a nameless one, linked to its name
// once complete; targets that must stay the file they are, made whole in the
// host's temporary folder and copied into.
#include "host/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/host_calls.h"
#include "host/nameless_file.h"
#include "host/run_end.h"
#include "host/signals.h"
#include "host/write_through.h"

namespace {

// Of the target's name, the temporary file's name keeps this many bytes, so
// that it fits the host's limit of 255.
constexpr std::size_t kNameKept = 200;
constexpr char kUnfinishedMark[] = ".zirno-unfinished-";
constexpr int kNameTries = 100;
// A temporary file that will replace a document is the user's alone until it
// gets the document's own bits.
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;
constexpr int kOutputFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;

bool Refuse(OutputProblem& problem, int hostError, OutputRefused why = OutputRefused::HostError) {
  problem = {FailureNumber(hostError, kGeneralFailure), hostError, why};
  return false;
}

std::string TargetName(const ByteFile& f) { return NameOf(f.target); }

// Makes a temporary file with a name beside the target; -1 with errno set
// when the folder does not let it be made.
int CreateUnfinished(ByteFile& f, mode_t mode) {
  const std::string stem = "." + TargetName(f).substr(0, kNameKept) + kUnfinishedMark;
  for (int i = 0; i < kNameTries; ++i) {
    const std::string name = stem + RandomLetters();
    HeldSignals held;
    const int fd =
        RetryInterrupted([&] { return ::openat(f.folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | kOutputFlags, mode); });
    if (fd >= 0) {
      NoteUnfinishedFile(f.folder, name);
      f.unfinished = FolderOf(f.target) + "/" + name;
    }
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void RemoveUnfinished(ByteFile& f) {
  if (f.unfinished.empty()) return;
  const std::string name = NameOf(f.unfinished);
  HeldSignals held;
  ::unlinkat(f.folder, name.c_str(), 0);
  ForgetUnfinishedFile(f.folder, name);
  f.unfinished.clear();
}

// The folder does not let a file be made in it at all.
bool FolderRefuses(int hostErrno) { return hostErrno == EACCES || hostErrno == EPERM || hostErrno == EROFS; }

// A sticky folder (/tmp) lets only the file's owner, its own owner or root
// rename over a file; for anyone else the file can only be written through.
bool FolderLetsReplace(int folder, const struct stat& st) {
  struct stat folderSt;
  if (FstatRetrying(folder, folderSt) != 0) return true;
  const uid_t me = geteuid();
  return (folderSt.st_mode & S_ISVTX) == 0 || me == 0 || st.st_uid == me || folderSt.st_uid == me;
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

void UseOutput(ByteFile& f, int fd, OutputWay way) {
  f.fd = fd;
  f.open = true;
  f.way = way;
  f.place = way == OutputWay::Through ? FailedAt::TemporaryFolder : FailedAt::Output;
}

// The document is made whole in the host's temporary folder; the target,
// open as fd, waits for the copy.
bool OpenThrough(ByteFile& f, int fd, OutputProblem& problem) {
  f.through = fd;
  const int spool = MakeNamelessFile(TemporaryFolder());
  if (spool < 0) return Refuse(problem, errno, OutputRefused::TemporaryFolder);
  UseOutput(f, spool, OutputWay::Through);
  return true;
}

// A new document is made with no name in the target's folder, where the
// file system allows it, and given the target's name once complete: one
// change to the folder instead of two, and nothing left behind at all, even
// after SIGKILL.
bool OpenNew(ByteFile& f, OutputProblem& problem) {
  int fd = RetryInterrupted([&] { return ::openat(f.folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode); });
  if (fd < 0) fd = CreateUnfinished(f, kNewFileMode);
  if (fd < 0) return Refuse(problem, errno);
  UseOutput(f, fd, OutputWay::Replace);
  return true;
}

// An existing document: it must be writable as it stands, so that a read-only
// file or another user's file is refused as a write through it would be. One
// with more names than this one keeps them all, and gets the document copied in.
bool OpenReplacing(ByteFile& f, const struct stat& st, OutputProblem& problem) {
  if (IsReadOnly(st)) return Refuse(problem, EACCES);
  const int targetFd = RetryInterrupted([&] { return ::openat(f.folder, TargetName(f).c_str(), O_WRONLY | kOutputFlags); });
  if (targetFd < 0) return Refuse(problem, errno);
  if (st.st_nlink > 1 || !FolderLetsReplace(f.folder, st)) return OpenThrough(f, targetFd, problem);
  const int fd = CreateUnfinished(f, kPrivateMode);
  const int created = errno;
  if (fd < 0 && FolderRefuses(created)) return OpenThrough(f, targetFd, problem);
  ::close(targetFd);
  if (fd < 0) return Refuse(problem, created);
  KeepOwnerAndMode(fd, st);
  UseOutput(f, fd, OutputWay::Replace);
  return true;
}

// A name only the host can follow is opened as the host opens it.
bool OpenAsHostOpens(ByteFile& f, const OutputTarget& target, OutputProblem& problem) {
  if (IsReadOnly(target.st)) return Refuse(problem, EACCES);
  const int fd = OpenRetrying(target.path.c_str(), O_WRONLY);
  if (fd < 0) return Refuse(problem, errno);
  return OpenThrough(f, fd, problem);
}

bool OpenTarget(ByteFile& f, const OutputTarget& target, OutputProblem& problem) {
  f.target = target.path;
  if (target.exists && S_ISDIR(target.st.st_mode)) return Refuse(problem, EISDIR);
  if (target.hostOpens) return OpenAsHostOpens(f, target, problem);
  f.folder = OpenRetrying(FolderOf(target.path).c_str(), O_PATH | O_DIRECTORY);
  if (f.folder < 0) return Refuse(problem, errno);
  if (!target.exists) return OpenNew(f, problem);
  if (S_ISREG(target.st.st_mode)) return OpenReplacing(f, target.st, problem);
  // A device or a FIFO.
  const int fd = RetryInterrupted([&] { return ::openat(f.folder, TargetName(f).c_str(), O_WRONLY | kOutputFlags); });
  if (fd < 0) return Refuse(problem, errno);
  return OpenThrough(f, fd, problem);
}

}  // namespace

bool OpenOutput(ByteFile& f, const std::string& hostPath, OutputProblem& problem) {
  f = ByteFile{};
  OutputTarget target;
  const TargetFound found = FindOutputTarget(hostPath, target);
  if (found.problem == TargetProblem::ForeignLink) return Refuse(problem, found.hostError, OutputRefused::ForeignLink);
  if (found.problem != TargetProblem::None) return Refuse(problem, found.hostError);
  if (OpenTarget(f, target, problem)) return true;
  CloseByteFileQuietly(f);
  return false;
}

bool CreateByteFile(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure) {
  f = ByteFile{};
  HostName host = ResolveNew(drives, dosName);
  if (host.failure != 0) {
    failure = host.failure;
    return false;
  }
  const bool listingWasCurrent = ListingIsCurrent(drives, host.path);
  OutputProblem problem;
  if (!OpenOutput(f, host.path, problem)) {
    failure = problem.failure;
    return false;
  }
  // The folder changed only by a file of this run: its listing stays current.
  if (!f.unfinished.empty())
    NoteCreatedFile(drives, f.unfinished, listingWasCurrent && FolderOf(f.unfinished) == FolderOf(host.path));
  return true;
}

void BeginOutput(ByteFile& f) { f.begun = true; }

namespace {

// A failure to place the document ends the run with its number, and the
// target stays as it was.
[[noreturn]] void FailCommit(ByteFile& f, int hostErrno) {
  const int failure = FailureNumber(hostErrno, kWriteFault);
  AbandonOutput(f);
  FailRunAt(failure, FailedAt::Output, hostErrno);
}

// Gives the nameless file a name in its folder; false with errno set when it
// cannot, and EEXIST when a file has that name.
bool LinkNameless(const ByteFile& f, const std::string& name) {
  if (RetryInterrupted([&] { return ::linkat(f.fd, "", f.folder, name.c_str(), AT_EMPTY_PATH); }) == 0) return true;
  if (errno != ENOENT) return false;
  // Older kernels link a descriptor itself only for a privileged user; its
  // name in /proc serves anyone.
  const std::string self = "/proc/self/fd/" + std::to_string(f.fd);
  return RetryInterrupted([&] { return ::linkat(AT_FDCWD, self.c_str(), f.folder, name.c_str(), AT_SYMLINK_FOLLOW); }) == 0;
}

// Where a nameless file cannot be linked at all, its bytes go to a named
// temporary file, which takes the target's name, or only a free one.
bool PlaceByCopy(ByteFile& f, bool replace) {
  const int nameless = f.fd;
  const int named = CreateUnfinished(f, kNewFileMode);
  if (named < 0) return false;
  bool changed = false;
  const int error = CopyFileBytes(nameless, named, changed);
  ::close(nameless);
  f.fd = named;
  if (error != 0) {
    errno = error;
    return false;
  }
  const std::string name = NameOf(f.unfinished);
  if (!replace) return ::linkat(f.folder, name.c_str(), f.folder, TargetName(f).c_str(), 0) == 0;
  if (RetryInterrupted([&] { return ::renameat(f.folder, name.c_str(), f.folder, TargetName(f).c_str()); }) != 0)
    return false;
  ForgetUnfinishedFile(f.folder, name);
  f.unfinished.clear();
  return true;
}

// A complete nameless document takes the target's name. A document that
// appeared there meanwhile is replaced, as a rename replaces it: the file
// gets a temporary name first.
bool PlaceNameless(ByteFile& f) {
  if (LinkNameless(f, TargetName(f))) return true;
  if (errno != EEXIST) return errno == ENOENT && PlaceByCopy(f, true);
  const std::string stem = "." + TargetName(f).substr(0, kNameKept) + kUnfinishedMark;
  for (int i = 0; i < kNameTries; ++i) {
    const std::string name = stem + RandomLetters();
    if (LinkNameless(f, name)) {
      NoteUnfinishedFile(f.folder, name);
      f.unfinished = FolderOf(f.target) + "/" + name;
      if (RetryInterrupted([&] { return ::renameat(f.folder, name.c_str(), f.folder, TargetName(f).c_str()); }) != 0)
        return false;
      ForgetUnfinishedFile(f.folder, name);
      f.unfinished.clear();
      return true;
    }
    if (errno != EEXIST) return errno == ENOENT && PlaceByCopy(f, true);
  }
  return false;
}

// The nameless file gets its name while it is open, so a lost write that
// only its close reports is looked for afterwards: the name then goes again.
void CommitNameless(ByteFile& f) {
  {
    HeldSignals held;
    // A signal that came before the document was in place keeps the old one.
    if (held.EndIsPending()) return AbandonOutput(f);
    if (!PlaceNameless(f)) FailCommit(f, errno);
  }
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    ::unlinkat(f.folder, TargetName(f).c_str(), 0);
    CloseByteFileQuietly(f);
    FailRunAt(FailureNumber(error, kWriteFault), FailedAt::Output, error);
  }
  CloseByteFileQuietly(f);
}

void CommitNamed(ByteFile& f) {
  // Some file systems report a lost write only when the file is closed.
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) FailCommit(f, errno);
  HeldSignals held;
  // A signal that came before the document was in place keeps the old one.
  if (held.EndIsPending()) return AbandonOutput(f);
  const std::string name = NameOf(f.unfinished);
  if (RetryInterrupted([&] { return ::renameat(f.folder, name.c_str(), f.folder, TargetName(f).c_str()); }) != 0)
    FailCommit(f, errno);
  ForgetUnfinishedFile(f.folder, name);
  f.unfinished.clear();
  CloseByteFileQuietly(f);
}

void CommitThrough(ByteFile& f) {
  bool changed = false;
  if (const int error = CopyDocumentInto(f.fd, f.through, changed); error != 0) FailCommit(f, error);
  const int target = f.through;
  f.through = -1;
  CloseByteFileQuietly(f);
  if (::close(target) != 0 && errno != EINTR) FailRunAt(FailureNumber(errno, kWriteFault), FailedAt::Output, errno);
}

// A failed run's file where no document was: it becomes the document, unless
// one has appeared meanwhile. A link, unlike a rename, never replaces one; on
// a file system without links nothing is left, as where the format keeps
// nothing.
void PlaceIfNoDocument(ByteFile& f) {
  if (f.unfinished.empty()) {
    if (!LinkNameless(f, TargetName(f)) && errno == ENOENT) PlaceByCopy(f, false);
    return;
  }
  // The bytes must be in the file before another name shows them.
  ::close(f.fd);
  f.fd = -1;
  ::linkat(f.folder, NameOf(f.unfinished).c_str(), f.folder, TargetName(f).c_str(), 0);
}

bool IsRegularFile(int fd) {
  struct stat st;
  return FstatRetrying(fd, st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void CommitOutput(ByteFile& f) {
  if (f.way == OutputWay::Through) return CommitThrough(f);
  if (f.way != OutputWay::Replace) return CloseByteFile(f);
  if (f.unfinished.empty()) return CommitNameless(f);
  CommitNamed(f);
}

void AbandonOutput(ByteFile& f) {
  RemoveUnfinished(f);
  CloseByteFileQuietly(f);
}

void SettleFailedOutput(ByteFile& f, bool cutShortOpens) {
  if (f.begun && cutShortOpens && f.way == OutputWay::Replace) {
    PlaceIfNoDocument(f);
  } else if (f.begun && cutShortOpens && f.way == OutputWay::Through && !IsRegularFile(f.through)) {
    bool changed = false;
    CopyDocumentInto(f.fd, f.through, changed);
  }
  AbandonOutput(f);
}
