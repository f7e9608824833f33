// Cuts the bytes into blocks and compresses each with zlib, in line or on
// helper threads that take the next block waiting; the caller's thread
// joins the finished blocks in order and keeps no more of them waiting than
// the helpers can work on, so memory stays bounded.
#include "writer/package/parallel_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "host/failures.h"
#include "host/helper_threads.h"
#include "host/run_end.h"

namespace {

// A block is long enough that priming it with its dictionary costs little
// beside compressing it, and short enough that the blocks in flight stay
// within a few megabytes even for text that hardly compresses.
constexpr std::size_t kBlock = 256 * 1024;
// How much of the block before a block may refer back to: deflate's whole
// window (32 KB) costs each block more time and makes the package hardly
// smaller.
constexpr std::size_t kDictionary = 8 * 1024;
// Past this many, the conversion itself cannot keep the helpers busy.
constexpr int kMostHelpers = 6;
// Blocks given out beyond one per helper, so that a helper that ends one
// finds the next waiting.
constexpr std::size_t kWaitingBeyondHelpers = 2;
// Room for the compressed block at first, grown when it is not enough:
// text compresses well, and memory untouched is not taken.
constexpr std::size_t kFirstRoom = 64 * 1024;

struct Block {
  std::string input;  // the dictionary, then the block's own bytes
  std::size_t dictionary = 0;
  bool last = false;
  std::string output;
  std::uint32_t crc = 0;
  bool failed = false;
  bool done = false;
};

// The fastest level, raw deflate (no zlib header), as a package's part holds it.
bool StartDeflate(z_stream& z) {
  z = z_stream{};
  return deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

void DeflateBlock(z_stream& z, Block& b) {
  auto* in = reinterpret_cast<Bytef*>(b.input.data());
  const std::size_t length = b.input.size() - b.dictionary;
  deflateReset(&z);
  if (b.dictionary > 0) deflateSetDictionary(&z, in, static_cast<uInt>(b.dictionary));
  z.next_in = in + b.dictionary;
  z.avail_in = static_cast<uInt>(length);
  b.output.resize(std::max(b.output.capacity(), kFirstRoom));
  std::size_t used = 0;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(b.output.data() + used);
    z.avail_out = static_cast<uInt>(b.output.size() - used);
    deflate(&z, b.last ? Z_FINISH : Z_SYNC_FLUSH);
    used = b.output.size() - z.avail_out;
    if (z.avail_out > 0) break;
    b.output.resize(b.output.size() * 2);
  }
  b.output.resize(used);
  b.crc = static_cast<std::uint32_t>(crc32_z(0, in + b.dictionary, length));
}

// Compresses a block where a helper may not throw: a failure marks it.
void DeflateQuietly(z_stream& z, Block& b) {
  try {
    DeflateBlock(z, b);
  } catch (...) {
    b.failed = true;
  }
}

}  // namespace

struct DeflateCrew {
  int threads = 1;  // how many may be busy, until the helpers have started
  z_stream inLine{};
  std::unique_ptr<Block> filling = std::make_unique<Block>();
  std::vector<std::unique_ptr<Block>> spare;
  std::uint32_t crc = 0;

  // Shared with the helpers, under lock.
  std::mutex lock;
  std::condition_variable wake;  // a block waits, or the helpers must stop
  std::condition_variable ended;  // a block is done
  std::deque<std::unique_ptr<Block>> inOrder;  // blocks given out, in the stream's order
  std::deque<Block*> waiting;
  bool stopping = false;

  std::vector<z_stream> streams;  // one per helper
  std::vector<std::thread> helpers;

  ~DeflateCrew() {
    StopHelpers();
    deflateEnd(&inLine);
    for (z_stream& z : streams) deflateEnd(&z);
  }

  void StopHelpers() {
    {
      std::lock_guard<std::mutex> held(lock);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : helpers) t.join();
    helpers.clear();
  }

  void Help(z_stream& z) {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      wake.wait(held, [&] { return stopping || !waiting.empty(); });
      if (stopping) return;
      Block* b = waiting.front();
      waiting.pop_front();
      held.unlock();
      DeflateQuietly(z, *b);
      held.lock();
      b->done = true;
      ended.notify_all();
    }
  }

  // The helpers start with the second block, so a small document never
  // starts a thread. A helper that cannot start leaves its work to the others,
  // or to this thread.
  void StartHelpers() {
    const int wanted = std::min(threads - 1, kMostHelpers);
    streams.resize(static_cast<std::size_t>(std::max(wanted, 0)));
    for (z_stream& z : streams)
      if (!StartDeflate(z)) FailRun(kOutOfMemory);
    for (int i = 0; i < wanted; ++i) {
      z_stream& z = streams[static_cast<std::size_t>(i)];
      if (!StartQuietThread(helpers, [this, &z] { Help(z); })) break;
    }
    threads = 1;
  }

  std::unique_ptr<Block> Fresh() {
    if (spare.empty()) return std::make_unique<Block>();
    std::unique_ptr<Block> b = std::move(spare.back());
    spare.pop_back();
    return b;
  }

  void Join(std::unique_ptr<Block> b, std::string& out) {
    if (b->failed) FailRun(kOutOfMemory);
    out += b->output;
    crc = static_cast<std::uint32_t>(
        crc32_combine64(crc, b->crc, static_cast<z_off64_t>(b->input.size() - b->dictionary)));
    b->done = false;
    spare.push_back(std::move(b));
  }

  // Joins the blocks at the front that are done, waiting for the front one
  // while more than limit are in flight.
  void JoinDone(std::string& out, std::size_t limit) {
    for (;;) {
      std::unique_ptr<Block> front;
      {
        std::unique_lock<std::mutex> held(lock);
        if (inOrder.empty()) return;
        if (inOrder.size() > limit) ended.wait(held, [&] { return inOrder.front()->done; });
        if (!inOrder.front()->done) return;
        front = std::move(inOrder.front());
        inOrder.pop_front();
      }
      Join(std::move(front), out);
    }
  }

  void Give(std::unique_ptr<Block> b, std::string& out) {
    if (!b->last && threads > 1) StartHelpers();
    if (helpers.empty()) {
      DeflateBlock(inLine, *b);
      Join(std::move(b), out);
      return;
    }
    {
      std::lock_guard<std::mutex> held(lock);
      waiting.push_back(b.get());
      inOrder.push_back(std::move(b));
    }
    wake.notify_one();
    JoinDone(out, helpers.size() + kWaitingBeyondHelpers);
  }

  // Hands the full block on; the next begins with the end of this one as
  // its dictionary.
  void Cut(std::string& out) {
    std::unique_ptr<Block> next = Fresh();
    const std::string& in = filling->input;
    const std::size_t keep = std::min(kDictionary, in.size() - filling->dictionary);
    next->input.assign(in, in.size() - keep, keep);
    next->dictionary = keep;
    next->last = false;
    Give(std::exchange(filling, std::move(next)), out);
  }
};

void EndCrew::operator()(DeflateCrew* crew) const { delete crew; }

void OpenDeflate(DeflateStream& d, int threads) {
  CloseDeflate(d);
  auto crew = std::make_unique<DeflateCrew>();
  if (!StartDeflate(crew->inLine)) FailRun(kOutOfMemory);
  crew->threads = std::max(threads, 1);
  crew->filling->input.reserve(kDictionary + kBlock);
  d.crew.reset(crew.release());
}

void DeflateBytes(DeflateStream& d, std::string_view bytes, std::string& out) {
  if (!d.crew || d.finished) return;
  DeflateCrew& c = *d.crew;
  d.size += bytes.size();
  while (!bytes.empty()) {
    Block& b = *c.filling;
    const std::size_t room = b.dictionary + kBlock - b.input.size();
    const std::size_t take = std::min(room, bytes.size());
    b.input.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (take == room) c.Cut(out);
  }
}

void FinishDeflate(DeflateStream& d, std::string& out) {
  if (!d.crew || d.finished) return;
  DeflateCrew& c = *d.crew;
  c.filling->last = true;
  c.Give(std::exchange(c.filling, std::make_unique<Block>()), out);
  c.JoinDone(out, 0);
  c.StopHelpers();
  d.crc = c.crc;
  d.finished = true;
}

void CloseDeflate(DeflateStream& d) { d = DeflateStream{}; }
