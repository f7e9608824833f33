// Reads a PNG through libpng's simplified interface and finds its bands of
// text.
#include "support/png_image.h"

#include <png.h>

#include <algorithm>

namespace {

// Darker than this is ink; anti-aliased edges are lighter.
constexpr unsigned char kInk = 128;

}  // namespace

GreyImage ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  GreyImage image;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  // One byte per pixel, whatever the file's own format; TextBands relies on this when it steps
  // from row to row by the width.
  png.format = PNG_FORMAT_GRAY;
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return GreyImage{};
  }
  // The size is set only after the pixels are read, so a failed read leaves 0 by 0.
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  return image;
}

// Grows one band over consecutive rows with ink: rows 3 and 4 with ink at columns 10 to 40 and 8
// to 35 give {3, 4, 8, 40}. A single light row ends the band.
std::vector<TextBand> TextBands(const GreyImage& image) {
  std::vector<TextBand> bands;
  bool inBand = false;
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    const unsigned char* first = std::find_if(row, row + image.width, [](unsigned char p) { return p < kInk; });
    if (first == row + image.width) {
      inBand = false;
      continue;
    }
    const int left = static_cast<int>(first - row);
    // Needs no lower bound, as the search above has found ink in this row.
    int right = image.width - 1;
    while (row[right] >= kInk) --right;
    if (!inBand) bands.push_back({y, y, left, right});
    TextBand& b = bands.back();
    b.bottom = y;
    b.left = std::min(b.left, left);
    b.right = std::max(b.right, right);
    inBand = true;
  }
  return bands;
}

GreyImage Rows(const GreyImage& image, int top, int height) {
  GreyImage rows;
  rows.width = image.width;
  rows.height = std::max(0, std::min(height, image.height - top));
  if (rows.height == 0) return rows;
  const auto from = image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * image.width;
  rows.pixels.assign(from, from + static_cast<std::ptrdiff_t>(rows.height) * image.width);
  return rows;
}
