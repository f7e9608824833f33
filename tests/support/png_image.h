// A screenshot as rows of grey pixels, read with libpng, and the bands of
// text on it: the runs of rows with dark pixels, separated by light rows.
#pragma once

#include <string>
#include <vector>

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // row by row, 0 black to 255 white
};

// An empty image when the file cannot be read as a PNG.
GreyImage ReadPng(const std::string& path);
// The rows from top, height of them, as an image of their own; fewer where
// the image ends.
GreyImage Rows(const GreyImage& image, int top, int height);

struct TextBand {
  int top = 0;
  int bottom = 0;  // the last dark row
  int left = 0;    // the first and the last dark column
  int right = 0;
};

std::vector<TextBand> TextBands(const GreyImage& image);
