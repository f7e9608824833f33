// The floor for converting many small outlines side by side: N processes
// take the next outline in turn, as zirno --jobs N does, and make each
// document the way zirno makes a new one: a nameless file in the folder
// (O_TMPFILE), the outline's bytes mapped through a table and written, then
// the file linked to its name. Usage: batch_maker N OUTLINE.txt...; each
// OUTLINE.txt becomes OUTLINE.wp5 beside it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

namespace {

bool MakeOne(const std::string& input, const std::uint8_t* table) {
  const std::string output = input.substr(0, input.rfind('.')) + ".wp5";
  const std::size_t slash = output.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : output.substr(0, slash);
  const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (in < 0 || out < 0) return false;
  static std::uint8_t block[65536];
  for (ssize_t n; (n = read(in, block, sizeof block)) > 0;) {
    for (ssize_t i = 0; i < n; ++i) block[i] = table[block[i]];
    if (write(out, block, static_cast<size_t>(n)) != n) return false;
  }
  close(in);
  const std::string self = "/proc/self/fd/" + std::to_string(out);
  const bool linked = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, output.c_str(), AT_SYMLINK_FOLLOW) == 0;
  return close(out) == 0 && linked;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int processes = std::atoi(argv[1]);
  if (processes < 1) return 2;
  std::uint8_t table[256];
  for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  void* shared = mmap(nullptr, sizeof(std::atomic<int>) * 2, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 1;
  auto* next = new (shared) std::atomic<int>(2);
  auto* failed = new (static_cast<std::atomic<int>*>(shared) + 1) std::atomic<int>(0);
  for (int p = 0; p < processes; ++p) {
    if (fork() != 0) continue;
    for (int i; (i = next->fetch_add(1)) < argc;)
      if (!MakeOne(argv[i], table)) failed->fetch_add(1);
    _exit(0);
  }
  for (int p = 0; p < processes; ++p) wait(nullptr);
  return failed->load() == 0 ? 0 : 1;
}
