// Host paths and standard streams for the Unix face: inputs opened for
// reading only, what an output path leads to, and the spool of a document
// bound for standard output.
#include "host/unix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/dos_names.h"
#include "host/host_calls.h"
#include "host/nameless_file.h"

namespace {

// Opens inputs and the spool as descriptors, and reports a failure by returning false with the
// error number in the caller's variable. Both ways to open a text input end in TakeInput, which
// owns the descriptor from then on. A spool is opened, filled through its ByteFile, then rewound,
// copied out and closed in one call.
constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

// On success fd belongs to the input; otherwise it is closed here. The input's earlier file is
// closed only after the new one has passed, so a refusal leaves it open.
bool TakeInput(TextInput& in, int fd, int& error) {
  struct stat st;
  if (fstat(fd, &st) != 0) error = errno;
  else if (S_ISDIR(st.st_mode)) error = EISDIR;
  else {
    CloseTextInput(in);
    in.fd = fd;
    in.open = true;
    return true;
  }
  ::close(fd);
  return false;
}

}  // namespace

bool OpenTextInputPath(TextInput& in, const std::string& path, int& error) {
  const int fd = OpenRetrying(path.c_str(), O_RDONLY);
  if (fd < 0) {
    error = errno;
    return false;
  }
  return TakeInput(in, fd, error);
}

bool OpenTextInputStandard(TextInput& in, int& error) {
  // The duplicate is numbered 3 or higher, so closing the input leaves descriptor 0 open.
  const int fd = fcntl(kStandardInput, F_DUPFD_CLOEXEC, 3);
  if (fd < 0) {
    error = errno;
    return false;
  }
  return TakeInput(in, fd, error);
}

std::int64_t TextInputSize(const TextInput& in) {
  struct stat st;
  if (in.fd < 0 || fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return st.st_size;
}

bool ReadWholeInput(const std::string& path, bool standardInput, std::size_t most, std::string& bytes, int& error) {
  const int fd = standardInput ? fcntl(kStandardInput, F_DUPFD_CLOEXEC, 3) : OpenRetrying(path.c_str(), O_RDONLY);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat st;
  const int unreadable = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (unreadable != 0) {
    error = unreadable;
    ::close(fd);
    return false;
  }
  // With most at 10, a file of 25 bytes gives 11 bytes and true, so the caller must compare the
  // size with most.
  bytes.assign(most + 1, '\0');
  std::size_t got = 0;
  ssize_t n = 1;
  while (got < bytes.size() && (n = RetryInterrupted([&] { return ::read(fd, &bytes[got], bytes.size() - got); })) > 0)
    got += static_cast<std::size_t>(n);
  // Saved before close, which may change errno. A full buffer leaves n positive, which counts as
  // success.
  error = n < 0 ? errno : 0;
  ::close(fd);
  bytes.resize(got);
  return n >= 0;
}

PathFacts FactsOf(const std::string& path) {
  PathFacts facts;
  struct stat st;
  if (RetryInterrupted([&] { return ::stat(path.c_str(), &st); }) != 0) {
    facts.error = errno;
    return facts;
  }
  facts.folder = S_ISDIR(st.st_mode);
  facts.regular = S_ISREG(st.st_mode);
  facts.readOnly = IsReadOnly(st);
  facts.device = st.st_dev;
  facts.inode = st.st_ino;
  return facts;
}

bool SameFile(const PathFacts& a, const PathFacts& b) {
  // Inode numbers repeat across file systems, so the device must match too. Two missing paths
  // would both hold 0 and 0, hence the error checks.
  return a.error == 0 && b.error == 0 && a.device == b.device && a.inode == b.inode;
}

bool OpenSpool(ByteFile& f, int& error) {
  f = ByteFile{};
  const int fd = MakeNamelessFile(TemporaryFolder());
  if (fd < 0) {
    error = errno;
    return false;
  }
  f.fd = fd;
  f.open = true;
  f.place = FailedAt::TemporaryFolder;
  return true;
}

bool CopySpoolToStandardOutput(ByteFile& f, int& error) {
  std::vector<char> block(65536);
  bool ok = ::lseek(f.fd, 0, SEEK_SET) == 0;
  if (!ok) error = errno;
  while (ok) {
    const ssize_t n = RetryInterrupted([&] { return ::read(f.fd, block.data(), block.size()); });
    // Only a read of 0, the end of the spool, leaves ok true.
    if (n <= 0) {
      if (n < 0) error = errno;
      ok = n == 0;
      break;
    }
    ok = WriteWhole(kStandardOutput, block.data(), static_cast<std::size_t>(n));
    if (!ok) error = errno;
  }
  // The spool is closed after a failure as well; error already holds the reason.
  CloseByteFileQuietly(f);
  return ok;
}

std::string FindInCurrentFolder(const std::string& name) {
  if (FactsOf(name).error == 0) return name;
  DIR* folder = opendir(".");
  if (!folder) return {};
  std::string found;
  while (const dirent* entry = RetryInterrupted([&] { return readdir(folder); })) {
    const std::string_view entryName = entry->d_name;
    // Directory order is not fixed, so keeping the smallest name makes the choice repeatable:
    // README wins over Readme, as capitals come first in byte order.
    if (EqualIgnoringCase(entryName, name) && (found.empty() || entryName < found)) found = entryName;
  }
  closedir(folder);
  return found;
}

bool StandardOutputIsTerminal() { return isatty(kStandardOutput) == 1; }

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string ErrorText(int error) { return std::strerror(error); }
