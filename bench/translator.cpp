// The practical floor for a converter: reads a file in 64 KB blocks, maps
// each byte through a 256-entry table and writes the result.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int in = open(argv[1], O_RDONLY);
  const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0) return 1;
  std::uint8_t table[256];
  for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  static std::uint8_t block[65536];
  for (ssize_t n; (n = read(in, block, sizeof block)) > 0;) {
    for (ssize_t i = 0; i < n; ++i) block[i] = table[block[i]];
    if (write(out, block, static_cast<size_t>(n)) != n) return 1;
  }
  return close(out) == 0 ? 0 : 1;
}
