// File services behind DOS names: text lines through a read buffer, byte
// files in blocks, and probes of a file before it is opened.
#include "host/files.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/host_calls.h"
#include "host/nameless_file.h"
#include "host/run_end.h"

namespace {

constexpr std::uint8_t kCtrlZ = kTextEndMark;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;

// Opens an existing entry for reading, refusing a folder as DOS does. An
// empty name names no file, not the current folder.
int OpenExisting(const Drives& drives, std::string_view dosName, int flags, int& failure) {
  HostName host = dosName.empty() ? HostName{"", kFileNotFound} : ResolveExisting(drives, dosName);
  if (host.failure != 0) {
    failure = host.failure;
    return -1;
  }
  int fd = OpenRetrying(host.path.c_str(), flags);
  if (fd < 0) {
    failure = FailureNumber(errno, kGeneralFailure);
    return -1;
  }
  struct stat st;
  if (FstatRetrying(fd, st) != 0) failure = FailureNumber(errno, kGeneralFailure);
  else if (S_ISDIR(st.st_mode)) failure = kAccessDenied;
  else return fd;
  ::close(fd);
  return -1;
}

// Text in memory is read where it stands, unless it has a decoder: then it
// is read through the decoder as a file's blocks are.
bool ReadInPlace(const TextInput& in) { return in.fd < 0 && !in.decoder; }

// The next block of the file, through its decoder when it has one.
ssize_t ReadTextBlock(TextInput& in) {
  if (in.decoder) {
    if (in.fd < 0) {
      in.decoder->held.append(in.memory.substr(in.memoryPos));
      in.memoryPos = in.memory.size();
    }
    return ReadDecoded(*in.decoder, in.fd, in.buffer, sizeof in.buffer);
  }
  return RetryInterrupted([&] { return ::read(in.fd, in.buffer, sizeof in.buffer); });
}

// PeekText when the buffer is used up, or the text is in memory or ended.
[[gnu::noinline]] int PeekTextRefilling(TextInput& in) {
  if (in.ended) return -1;
  if (ReadInPlace(in)) {
    if (in.memoryPos >= in.memory.size()) in.ended = true;
  } else if (in.bufferPos >= in.bufferLen) {
    ssize_t n = ReadTextBlock(in);
    if (n < 0) FailRunOnHostError(errno, kReadFault);
    in.bufferPos = 0;
    in.bufferLen = static_cast<std::size_t>(n);
    if (n == 0) in.ended = true;
  }
  if (in.ended) return -1;
  std::uint8_t c = ReadInPlace(in) ? static_cast<std::uint8_t>(in.memory[in.memoryPos]) : in.buffer[in.bufferPos];
  if (c == kCtrlZ) {
    in.ended = true;
    in.endedAtMark = true;
    in.markStartsLine = in.atLineStart;
    return -1;
  }
  return c;
}

// The next byte of the text, or -1 at Ctrl-Z or the end of the data. Asked
// several times a line, so a byte at hand in the buffer is a quick look.
inline int PeekText(TextInput& in) {
  if (!in.ended && in.bufferPos < in.bufferLen && in.buffer[in.bufferPos] != kCtrlZ) return in.buffer[in.bufferPos];
  return PeekTextRefilling(in);
}

void Advance(TextInput& in, std::size_t n) {
  if (ReadInPlace(in)) in.memoryPos += n;
  else in.bufferPos += n;
}

void SkipText(TextInput& in) { Advance(in, 1); }

// The unread text at hand: the rest of the buffer, refilled when it is used
// up, or the rest of the memory; empty at Ctrl-Z or the end of the data.
std::string_view Available(TextInput& in) {
  if (PeekText(in) < 0) return {};
  if (ReadInPlace(in)) return in.memory.substr(in.memoryPos);
  return {reinterpret_cast<const char*>(in.buffer + in.bufferPos), in.bufferLen - in.bufferPos};
}

bool EndsLine(char c) { return c == static_cast<char>(kCr) || c == static_cast<char>(kLf) || c == static_cast<char>(kCtrlZ); }

// Copies the bytes of n before the first that ends a line or the input, and
// returns how many; n when none does. One look at each byte finds all three,
// sixteen at a time, and copies them as it goes: bytes after the stop may be
// copied too, within dst's n.
std::size_t CopyLineRun(std::uint8_t* dst, const char* p, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(static_cast<char>(kCr));
  const __m128i lf = _mm_set1_epi8(static_cast<char>(kLf));
  const __m128i ctrlZ = _mm_set1_epi8(static_cast<char>(kCtrlZ));
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, ctrlZ));
    if (const int bits = _mm_movemask_epi8(stop))
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  }
#endif
  for (; i < n && !EndsLine(p[i]); ++i) dst[i] = static_cast<std::uint8_t>(p[i]);
  return i;
}

// Consumes a line end at the read position; false when none is there.
bool SkipLineEnd(TextInput& in) {
  int c = PeekText(in);
  if (c != kCr && c != kLf) return false;
  SkipText(in);
  in.atLineStart = true;
  if (c == kCr && PeekText(in) == kLf) SkipText(in);
  return true;
}

}  // namespace

bool OpenTextInput(TextInput& in, const Drives& drives, std::string_view dosName, int& failure) {
  CloseTextInput(in);
  int fd = OpenExisting(drives, dosName, O_RDONLY, failure);
  if (fd < 0) return false;
  in.fd = fd;
  in.open = true;
  return true;
}

void OpenTextInputMemory(TextInput& in, std::string_view text) {
  CloseTextInput(in);
  in.memory = text;
  in.open = true;
}

bool TextInputAtEndOfBuffer(TextInput& in) { return PeekText(in) < 0; }

int ReadLinePart(TextInput& in, std::uint8_t* dst, int max, bool& lineEnded) {
  int n = 0;
  while (n < max) {
    // Whole runs of the line are copied at once, up to a line end or Ctrl-Z.
    std::string_view at = Available(in);
    if (at.empty()) {
      lineEnded = true;
      return n;
    }
    const std::size_t take = std::min(at.size(), static_cast<std::size_t>(max - n));
    const std::size_t run = CopyLineRun(dst + n, at.data(), take);
    n += static_cast<int>(run);
    if (run > 0) in.atLineStart = false;
    if (run < take && run + 1 < at.size() && at[run] != kCtrlZ) {
      // The line end and the byte after it are at hand: no second look.
      const bool crLf = at[run] == kCr && at[run + 1] == kLf;
      Advance(in, run + (crLf ? 2 : 1));
      in.atLineStart = true;
      lineEnded = true;
      return n;
    }
    Advance(in, run);
    if (run < take) {
      SkipLineEnd(in);
      lineEnded = true;
      return n;
    }
  }
  // A line exactly max long is a whole line, not a part followed by an empty one.
  lineEnded = PeekText(in) < 0 || SkipLineEnd(in);
  return n;
}

namespace {

// Ctrl-Z, a blank and the line ends say nothing after the end-of-file mark.
bool IsFiller(std::uint8_t c) { return c == kCtrlZ || c == ' ' || c == kCr || c == kLf; }

bool AnyText(const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!IsFiller(p[i])) return true;
  return false;
}

}  // namespace

bool TextAfterEndMark(TextInput& in) {
  if (!in.endedAtMark) return false;
  if (ReadInPlace(in)) {
    const std::string_view rest = in.memory.substr(in.memoryPos);
    return AnyText(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
  }
  for (;;) {
    if (AnyText(in.buffer + in.bufferPos, in.bufferLen - in.bufferPos)) return true;
    ssize_t n = ReadTextBlock(in);
    if (n < 0) FailRunOnHostError(errno, kReadFault);
    in.bufferPos = 0;
    in.bufferLen = static_cast<std::size_t>(n);
    if (n == 0) return false;
  }
}

void CloseTextInput(TextInput& in) {
  if (in.fd >= 0) ::close(in.fd);
  in.fd = -1;
  in.open = false;
  in.memory = {};
  in.memoryPos = 0;
  in.bufferPos = 0;
  in.bufferLen = 0;
  in.ended = false;
  in.decoder = nullptr;
  in.endedAtMark = false;
  in.markStartsLine = false;
  in.atLineStart = true;
}

bool OpenByteFileRead(ByteFile& f, const Drives& drives, std::string_view dosName, int& failure) {
  f = ByteFile{};
  f.fd = OpenExisting(drives, dosName, O_RDONLY, failure);
  f.open = f.fd >= 0;
  return f.open;
}

void UseMemoryFile(ByteFile& f, std::string* data) {
  f = ByteFile{};
  f.memory = data;
  f.open = true;
}

std::int64_t ByteFileSize(ByteFile& f) {
  if (f.fd < 0) return f.memory ? static_cast<std::int64_t>(f.memory->size()) : 0;
  struct stat st;
  if (FstatRetrying(f.fd, st) != 0) FailRunOnHostError(errno, kGeneralFailure);
  return st.st_size;
}

namespace {

// A failure of the file ends the run, telling where it struck.
[[noreturn]] void FailFile(const ByteFile& f, int failureNumber, int hostError) {
  FailRunAt(failureNumber, f.place, hostError);
}

}  // namespace

void ReadBlock(ByteFile& f, void* data, std::size_t n) {
  auto* dst = static_cast<std::uint8_t*>(data);
  if (f.fd < 0) {
    std::size_t size = f.memory ? f.memory->size() : 0;
    std::size_t got = f.memoryPos < size ? std::min(n, size - f.memoryPos) : 0;
    if (got > 0) std::memcpy(dst, f.memory->data() + f.memoryPos, got);
    f.memoryPos += got;
    if (got < n) FailRun(kShortRead);
    return;
  }
  while (n > 0) {
    ssize_t got = RetryInterrupted([&] { return ::read(f.fd, dst, n); });
    if (got < 0) FailFile(f, FailureNumber(errno, kReadFault), errno);
    if (got == 0) FailFile(f, kShortRead, 0);
    dst += got;
    n -= static_cast<std::size_t>(got);
  }
}

void WriteBlock(ByteFile& f, const void* data, std::size_t n) {
  const auto* src = static_cast<const std::uint8_t*>(data);
  if (f.fd < 0) {
    if (!f.memory) FailRun(kShortWrite);
    if (f.memory->size() < f.memoryPos + n) f.memory->resize(f.memoryPos + n);
    if (n > 0) std::memcpy(f.memory->data() + f.memoryPos, src, n);
    f.memoryPos += n;
    f.written += n;
    return;
  }
  for (std::size_t done = 0; done < n;) {
    ssize_t put = RetryInterrupted([&] { return ::write(f.fd, src + done, n - done); });
    if (put < 0) FailFile(f, FailureNumber(errno, kWriteFault), errno);
    if (put == 0) FailFile(f, kShortWrite, ENOSPC);
    done += static_cast<std::size_t>(put);
    f.written += static_cast<std::size_t>(put);
  }
}

void CloseByteFile(ByteFile& f) {
  const int fd = f.fd;
  const FailedAt place = f.place;
  f.fd = -1;
  CloseByteFileQuietly(f);
  // Some file systems report a lost write only when the file is closed.
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) FailRunAt(FailureNumber(errno, kWriteFault), place, errno);
}

void CloseByteFileQuietly(ByteFile& f) {
  for (int fd : {f.fd, f.folder, f.through})
    if (fd >= 0) ::close(fd);
  f = ByteFile{};
}

std::int64_t ByteFilePosition(ByteFile& f) {
  if (f.fd < 0) return static_cast<std::int64_t>(f.memoryPos);
  off_t at = ::lseek(f.fd, 0, SEEK_CUR);
  if (at < 0) FailFile(f, FailureNumber(errno, kGeneralFailure), errno);
  return at;
}

void SeekByteFile(ByteFile& f, std::int64_t position) {
  if (position < 0) FailRun(kGeneralFailure);
  if (f.fd < 0) {
    f.memoryPos = static_cast<std::size_t>(position);
    return;
  }
  if (::lseek(f.fd, static_cast<off_t>(position), SEEK_SET) < 0) FailFile(f, FailureNumber(errno, kGeneralFailure), errno);
}

void OpenScratchFile(ByteFile& f) {
  f = ByteFile{};
  f.fd = MakeNamelessFileOrFail(AT_FDCWD, TemporaryFolder(), FailedAt::TemporaryFolder);
  f.open = true;
  f.place = FailedAt::TemporaryFolder;
}

namespace {

// Opens, takes the status and closes again; true with the status when the
// file could be opened with the flags.
bool Probe(const Drives& drives, std::string_view dosName, int flags, struct stat& st) {
  int failure = 0;
  int fd = OpenExisting(drives, dosName, flags, failure);
  if (fd < 0) return false;
  if (FstatRetrying(fd, st) != 0) {
    int number = FailureNumber(errno, kGeneralFailure);
    ::close(fd);
    FailRun(number);
  }
  if (::close(fd) != 0 && errno != EINTR) FailRunOnHostError(errno, kGeneralFailure);
  return true;
}

}  // namespace

bool ProbeReadWrite(const Drives& drives, std::string_view dosName, std::int64_t& size) {
  struct stat st;
  if (!Probe(drives, dosName, O_RDWR, st) || IsReadOnly(st)) return false;
  size = st.st_size;
  return true;
}

bool ProbeRead(const Drives& drives, std::string_view dosName, std::int64_t& size) {
  struct stat st;
  if (!Probe(drives, dosName, O_RDONLY | O_NONBLOCK, st)) return false;
  size = st.st_size;
  return true;
}
