// Following an output's links by hand, with the rule for shared folders that
// the kernel applies only where it follows them itself.
#include "host/output_target.h"

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "host/interrupted.h"

namespace {

// As many links as the host itself follows before it gives up (ELOOP).
constexpr int kMostLinks = 40;

TargetFound HostError(int hostError) { return {TargetProblem::HostError, hostError}; }

// Where a link leads, read from the link's own folder when it is relative.
int ReadLink(const std::string& link, std::string& to) {
  std::vector<char> buf(256);
  for (;;) {
    ssize_t n = RetryInterrupted([&] { return ::readlink(link.c_str(), buf.data(), buf.size()); });
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) < buf.size()) {
      to.assign(buf.data(), static_cast<std::size_t>(n));
      if (to.empty() || to[0] != '/') to = FolderOf(link) + "/" + to;
      return 0;
    }
    buf.resize(buf.size() * 2);
  }
}

// A link in a sticky folder that anyone may write, owned neither by the user
// nor by the folder's owner.
bool IsForeignLink(const std::string& link, const struct stat& st) {
  if (st.st_uid == geteuid()) return false;
  struct stat folder;
  if (RetryInterrupted([&] { return ::stat(FolderOf(link).c_str(), &folder); }) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && folder.st_uid != st.st_uid;
}

// The host's own links (/proc/self/fd/N) lead to pipes, sockets and deleted
// files that no path names.
bool IsHostLink(const std::string& link) {
  struct statfs fs;
  return RetryInterrupted([&] { return ::statfs(FolderOf(link).c_str(), &fs); }) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

TargetFound OpenedByHost(OutputTarget& target) {
  target.hostOpens = true;
  if (RetryInterrupted([&] { return ::stat(target.path.c_str(), &target.st); }) != 0) return HostError(errno);
  target.exists = true;
  return {};
}

}  // namespace

TargetFound FindOutputTarget(const std::string& name, OutputTarget& target) {
  target = OutputTarget{};
  target.path = name;
  for (int i = 0; i <= kMostLinks; ++i) {
    if (RetryInterrupted([&] { return ::lstat(target.path.c_str(), &target.st); }) != 0)
      return errno == ENOENT ? TargetFound{} : HostError(errno);
    target.exists = true;
    if (!S_ISLNK(target.st.st_mode)) return {};
    if (IsForeignLink(target.path, target.st)) return {TargetProblem::ForeignLink, EACCES};
    if (IsHostLink(target.path)) return OpenedByHost(target);
    target.exists = false;
    std::string to;
    if (const int error = ReadLink(target.path, to); error != 0) return HostError(error);
    target.path = to;
  }
  return HostError(ELOOP);
}

std::string FolderOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string NameOf(const std::string& hostPath) { return hostPath.substr(hostPath.rfind('/') + 1); }
