// The package's deflate stream as zlib's own inflate reads it: the bytes it
// was given, their CRC-32 and size, the same compressed bytes whatever the
// number of threads and however the bytes arrive, and no larger than one
// stream of zlib's fastest level by more than a little.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "writer/package/parallel_deflate.h"

namespace {

// Text much like a package's XML: elements, attributes and words.
std::string XmlLike(std::size_t size, unsigned seed) {
  static const char* const kPieces[] = {"<text:p text:style-name=\"P12\">", "</text:p>", "<text:span text:style-name=\"T3\">",
                                        "</text:span>", "the ", "walk ", "over ", "ridge ", "&amp; ", "station ",
                                        "Saturdays. ", "<text:tab/>", "12 ", "miles "};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::string s;
  while (s.size() < size) s += kPieces[pick(rng)];
  s.resize(size);
  return s;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

std::string Inflated(const std::string& raw) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  z.avail_in = static_cast<uInt>(raw.size());
  std::string out;
  int result = Z_OK;
  char piece[65536];
  while (result == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(piece);
    z.avail_out = sizeof piece;
    result = inflate(&z, Z_NO_FLUSH);
    out.append(piece, sizeof piece - z.avail_out);
  }
  EXPECT_EQ(result, Z_STREAM_END) << "the stream does not end as one deflate stream";
  EXPECT_EQ(z.avail_in, 0u) << "bytes follow the stream's end";
  inflateEnd(&z);
  return out;
}

struct Compressed {
  std::string bytes;
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
};

// Compressed on threads, handed over in pieces of up to most bytes.
Compressed Deflated(const std::string& in, int threads, std::size_t most, unsigned seed = 1) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> length(0, most);
  DeflateStream d;
  OpenDeflate(d, threads);
  Compressed c;
  for (std::size_t at = 0; at < in.size();) {
    const std::size_t n = std::min(length(rng), in.size() - at);
    DeflateBytes(d, std::string_view(in).substr(at, n), c.bytes);
    at += n;
  }
  FinishDeflate(d, c.bytes);
  c.crc = d.crc;
  c.size = d.size;
  CloseDeflate(d);
  return c;
}

std::uint32_t Crc(const std::string& s) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(s.data()), s.size()));
}

constexpr std::size_t kKb = 1024;

struct Case {
  const char* name;
  std::string in;
};

std::vector<Case> Cases() {
  return {
      {"nothing", ""},
      {"one byte", "x"},
      {"one block less a byte", XmlLike(256 * kKb - 1, 2)},
      {"one block exactly", XmlLike(256 * kKb, 3)},
      {"one block and a byte", XmlLike(256 * kKb + 1, 4)},
      {"many blocks of XML", XmlLike(5 * 1024 * kKb + 77, 5)},
      {"bytes that do not compress", RandomBytes(1024 * kKb + 5, 6)},
  };
}

TEST(DeflateStream, InflatesToItsBytesWithTheirCrcAndSizeOnAnyNumberOfThreads) {
  for (const Case& c : Cases()) {
    const Compressed inLine = Deflated(c.in, 1, 70 * kKb);
    EXPECT_EQ(Inflated(inLine.bytes), c.in) << c.name;
    EXPECT_EQ(inLine.crc, Crc(c.in)) << c.name;
    EXPECT_EQ(inLine.size, c.in.size()) << c.name;
    for (int threads : {2, 3, 9, 15}) {
      const Compressed spread = Deflated(c.in, threads, 700 * kKb, static_cast<unsigned>(threads));
      EXPECT_EQ(spread.bytes, inLine.bytes) << c.name << " on " << threads << " threads";
      EXPECT_EQ(spread.crc, inLine.crc) << c.name << " on " << threads << " threads";
    }
  }
}

TEST(DeflateStream, TheSameBytesHoweverTheTextArrives) {
  const std::string in = XmlLike(3 * 1024 * kKb, 7);
  const Compressed whole = Deflated(in, 4, in.size());
  for (std::size_t most : {std::size_t{1}, std::size_t{100}, 33 * kKb, 256 * kKb}) {
    EXPECT_EQ(Deflated(in, 4, most, 11).bytes, whole.bytes) << "pieces of up to " << most;
  }
}

// The blocks start afresh but look back into the block before, so the
// stream stays as small as one stream of the same level.
TEST(DeflateStream, StaysWithinATenthOfOneZlibStream) {
  const std::string in = XmlLike(8 * 1024 * kKb, 8);
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string one(deflateBound(&z, in.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(one.data());
  z.avail_out = static_cast<uInt>(one.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  const double oneSize = static_cast<double>(one.size() - z.avail_out);
  deflateEnd(&z);
  EXPECT_LT(static_cast<double>(Deflated(in, 6, 64 * kKb).bytes.size()), 1.1 * oneSize);
}

// A run that ends mid-document closes its stream with blocks still on the
// helpers: they stop and nothing is left behind (the sanitizers see leaks).
TEST(DeflateStream, ClosesWithBlocksStillInFlight) {
  const std::string in = XmlLike(4 * 1024 * kKb, 9);
  for (int threads : {1, 8}) {
    DeflateStream d;
    OpenDeflate(d, threads);
    std::string out;
    DeflateBytes(d, in, out);
    CloseDeflate(d);
    EXPECT_FALSE(d.crew);
    OpenDeflate(d, threads);
    DeflateBytes(d, "after", out);
    out.clear();
    FinishDeflate(d, out);
    EXPECT_EQ(Inflated(out), "after");
  }
}

}  // namespace
