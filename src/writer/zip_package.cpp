// Drives zlib's minizip over the host's byte file: its I/O callbacks call the
// host layer, and a host failure thrown there is carried past the C library.
#include "writer/zip_package.h"

#include <minizip/zip.h>

#include <cstring>

#include "host/failures.h"
#include "host/files.h"
#include "host/run_end.h"

namespace {

ZipPackage& PackageOf(voidpf opaque) { return *static_cast<ZipPackage*>(opaque); }

// Nothing may be thrown through the C library: a failure is kept for the
// caller, and from then on, as while the package is let go, the library's
// I/O succeeds without touching the file. So the library frees all it holds
// on every path, and a file that failed takes no more bytes.
template <typename Call>
void Guarded(ZipPackage& p, Call call) {
  if (p.broken || p.discard) return;
  try {
    call();
  } catch (...) {
    if (!p.failure) p.failure = std::current_exception();
    p.broken = true;
  }
}

voidpf ZCALLBACK OpenFile(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK ReadFile(voidpf, voidpf, void*, uLong) { return 0; }

uLong ZCALLBACK WriteFile(voidpf opaque, voidpf, const void* buf, uLong size) {
  ZipPackage& p = PackageOf(opaque);
  Guarded(p, [&] { WriteBlock(*p.file, buf, size); });
  p.position += static_cast<std::int64_t>(size);
  return size;
}

ZPOS64_T ZCALLBACK TellFile(voidpf opaque, voidpf) {
  ZipPackage& p = PackageOf(opaque);
  Guarded(p, [&] { p.position = ByteFilePosition(*p.file); });
  return static_cast<ZPOS64_T>(p.position);
}

long ZCALLBACK SeekFile(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  ZipPackage& p = PackageOf(opaque);
  auto to = static_cast<std::int64_t>(offset);
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) to += p.position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) Guarded(p, [&] { to += ByteFileSize(*p.file); });
  Guarded(p, [&] { SeekByteFile(*p.file, to); });
  p.position = to;
  return 0;
}

// The file belongs to whoever opened it; the package only stops using it.
int ZCALLBACK CloseFile(voidpf, voidpf) { return 0; }

// Failures reach the caller through the kept failure, not the library.
int ZCALLBACK TestError(voidpf, voidpf) { return 0; }

// Hands on the failure the library met, or reports a failure of its own.
// Its file never fails it (a failure there is kept instead), so what is left
// is memory it could not get, or a fault in how it was called.
void Check(ZipPackage& p, int result) {
  if (p.failure) {
    std::exception_ptr failure = p.failure;
    p.failure = nullptr;
    std::rethrow_exception(failure);
  }
  if (result != ZIP_OK) {
    p.broken = true;
    FailRun(result == ZIP_INTERNALERROR || result == Z_MEM_ERROR ? kOutOfMemory : kWriteFault);
  }
}

zipFile Zip(ZipPackage& p) { return static_cast<zipFile>(p.zip); }

// A fixed time keeps the package the same for the same outline.
zip_fileinfo FixedTime() {
  zip_fileinfo info{};
  info.tmz_date.tm_year = 1980;
  info.tmz_date.tm_mday = 1;
  return info;
}

}  // namespace

void OpenPackage(ZipPackage& p, ByteFile& file) {
  p = ZipPackage{};
  p.file = &file;
  zlib_filefunc64_def io{};
  io.zopen64_file = OpenFile;
  io.zread_file = ReadFile;
  io.zwrite_file = WriteFile;
  io.ztell64_file = TellFile;
  io.zseek64_file = SeekFile;
  io.zclose_file = CloseFile;
  io.zerror_file = TestError;
  io.opaque = &p;
  p.zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &io);
  // Opening a new package touches no file: it fails only for its memory.
  Check(p, p.zip ? ZIP_OK : ZIP_INTERNALERROR);
}

void BeginPart(ZipPackage& p, const char* name, bool compressed) {
  if (!p.zip) return;
  // The fastest compression costs a small package a few percent of its size
  // and takes a third off the time of a large one.
  const zip_fileinfo info = FixedTime();
  int result = zipOpenNewFileInZip64(Zip(p), name, &info, nullptr, 0, nullptr, 0, nullptr,
                                     compressed ? Z_DEFLATED : 0, compressed ? Z_BEST_SPEED : 0, 0);
  p.partOpen = result == ZIP_OK;
  Check(p, result);
}

void BeginCompressedPart(ZipPackage& p, const char* name, std::uint64_t size) {
  if (!p.zip) return;
  const zip_fileinfo info = FixedTime();
  const int zip64 = size >= 0xFFFFFFFFu ? 1 : 0;
  int result = zipOpenNewFileInZip2_64(Zip(p), name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED,
                                       1, zip64);
  p.partOpen = result == ZIP_OK;
  Check(p, result);
}

void EndCompressedPart(ZipPackage& p, std::uint64_t size, std::uint32_t crc) {
  if (!p.partOpen) return;
  p.partOpen = false;
  Check(p, zipCloseFileInZipRaw64(Zip(p), size, crc));
}

void WritePart(ZipPackage& p, std::string_view bytes) {
  if (!p.partOpen || bytes.empty()) return;
  Check(p, zipWriteInFileInZip(Zip(p), bytes.data(), static_cast<unsigned>(bytes.size())));
}

void EndPart(ZipPackage& p) {
  if (!p.partOpen) return;
  p.partOpen = false;
  Check(p, zipCloseFileInZip(Zip(p)));
}

void ClosePackage(ZipPackage& p) {
  if (!p.zip) return;
  int ended = p.partOpen ? zipCloseFileInZip(Zip(p)) : ZIP_OK;
  p.partOpen = false;
  zipFile zip = Zip(p);
  p.zip = nullptr;
  int closed = zipClose(zip, nullptr);
  Check(p, ended != ZIP_OK ? ended : closed);
}

void DiscardPackage(ZipPackage& p) {
  if (!p.zip) return;
  p.discard = true;
  zipClose(Zip(p), nullptr);
  p.zip = nullptr;
  p.partOpen = false;
  p.failure = nullptr;
}
