// Compresses a part's text with zlib as it comes, in memory and then in
// a scratch file, and hands it on once it is whole.
#include "writer/package_spool.h"

#include <zlib.h>

#include "host/failures.h"
#include "host/helper_threads.h"
#include "host/run_end.h"

namespace {

// Compressed text held in memory before it goes to the scratch file.
constexpr std::size_t kKeptInMemory = 256 * 1024;
constexpr std::size_t kPiece = 64 * 1024;

// Raw deflate (no zlib header), as a package's part holds it; the fastest
// level, as the other parts have.
void StartDeflate(z_stream& z) {
  z = z_stream{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) FailRun(kOutOfMemory);
}

// Runs the stream over its input with flush, appending what comes out.
void Deflate(z_stream& z, std::string_view in, int flush, std::string& out) {
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  unsigned char piece[kPiece];
  do {
    z.next_out = piece;
    z.avail_out = sizeof piece;
    deflate(&z, flush);
    out.append(reinterpret_cast<const char*>(piece), sizeof piece - z.avail_out);
  } while (z.avail_out == 0);
}

// Moves what memory keeps to the scratch file, opened at the first time. A
// failure on the way leaves the spool broken.
void Spill(PackageSpool& s) {
  s.broken = true;
  if (!s.scratch.open) OpenScratchFile(s.scratch);
  WriteBlock(s.scratch, s.kept.data(), s.kept.size());
  s.spilled += s.kept.size();
  s.kept.clear();
  s.broken = false;
}

}  // namespace

void OpenSpool(PackageSpool& s) {
  CloseSpool(s);
  OpenDeflate(s.stream, BusyThreadLimit());
}

void SpoolText(PackageSpool& s, std::string_view text) {
  if (!s.stream.crew || s.finished || s.broken || text.empty()) return;
  DeflateBytes(s.stream, text, s.kept);
  s.size = s.stream.size;
  if (s.kept.size() >= kKeptInMemory) Spill(s);
}

void FinishSpool(PackageSpool& s) {
  if (!s.stream.crew || s.finished || s.broken) return;
  FinishDeflate(s.stream, s.kept);
  s.crc = s.stream.crc;
  s.finished = true;
  // The blocks still on the helper threads arrive only now.
  if (s.kept.size() >= kKeptInMemory) Spill(s);
}

void ReadSpool(PackageSpool& s, const std::function<void(std::string_view)>& take) {
  if (s.spilled > 0) {
    s.broken = true;
    SeekByteFile(s.scratch, 0);
    std::string piece;
    for (std::uint64_t left = s.spilled; left > 0;) {
      piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, kPiece)));
      ReadBlock(s.scratch, piece.data(), piece.size());
      take(piece);
      left -= piece.size();
    }
    s.broken = false;
  }
  take(s.kept);
}

void CloseSpool(PackageSpool& s) {
  CloseByteFileQuietly(s.scratch);
  s = PackageSpool{};
}

std::string CompressHead(std::string_view text) {
  z_stream z;
  StartDeflate(z);
  std::string out;
  // A flush to a byte's edge without the last block's mark: another stream
  // may follow.
  Deflate(z, text, Z_SYNC_FLUSH, out);
  deflateEnd(&z);
  return out;
}

std::uint32_t CombinedCrc(std::string_view head, const PackageSpool& s) {
  const uLong headCrc = crc32_z(0, reinterpret_cast<const Bytef*>(head.data()), head.size());
  return static_cast<std::uint32_t>(crc32_combine64(headCrc, s.crc, static_cast<z_off64_t>(s.size)));
}
