// One outline of the Unix face, from its input to its document in place,
// with its messages on standard error.
#pragma once

#include <string>

#include "host/text_encoding.h"
#include "run/unix_output.h"
#include "settings/conversion_settings.h"
#include "writer/make_writer.h"

// What every file of a run shares, final before the first file begins.
struct UnixRun {
  ConversionSettings settings;
  DocumentFormat format = DocumentFormat::Odt;
  TextEncoding encoding = TextEncoding::Auto;
  bool quiet = false;
  bool verbose = false;
  // The run has this one file: the progress line shows its input read.
  bool watchInput = false;
};

struct UnixFile {
  std::string input;  // "-": standard input
  std::string shownInput;
  DocumentTarget output;
  std::string shownOutput;
  // Why the file is not converted at all; empty when it is.
  std::string refusal;
};

// Converts one file; true when its document is in place.
bool ConvertUnixFile(const UnixRun& run, const UnixFile& file);
