// The Unix face's command line: options anywhere, short ones bundled, long
// ones as --name VALUE or --name=VALUE, "--" before names that begin with a
// dash, and "-" for standard input or output.
#pragma once

#include <string>
#include <vector>

#include "host/text_encoding.h"
#include "writer/document_formats.h"
#include "settings/conversion_settings.h"

struct UnixRequest {
  std::vector<std::string> inputs;
  bool hasOutput = false;  // -o
  std::string output;
  bool hasOutputDir = false;
  std::string outputDir;
  const FormatRow* format = nullptr;  // --to
  bool hasConfigFile = false;
  std::string configFile;
  int jobs = 0;  // 0: one per processor
  bool quiet = false;
  bool verbose = false;
  bool pco = false;
  bool help = false;
  bool version = false;
  TextEncoding encoding = TextEncoding::Auto;
  // An option that shapes a conversion was given; the .PCO copy takes none.
  bool conversionOptionGiven = false;
  // The settings that long options gave, each marked given.
  ConversionSettings settings;
};

// Every long option's name, without its dashes: the face's own, then the
// settings', "no-" forms included.
std::vector<std::string> LongOptionNames();

// Reads the arguments (the program's name left out) into request; false with
// the reason in error when they cannot be followed. Reading stops at --help
// or --version.
bool ReadUnixCommandLine(const std::vector<std::string>& args, UnixRequest& request, std::string& error);
