// All state of one run, created fresh for every run, so that tests and the
// fuzzer can drive many runs in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/drives.h"
#include "host/files.h"
#include "settings/conversion_settings.h"
#include "text/short_string.h"
#include "writer/document_writer.h"

constexpr const char* kVersionText = "2.0";
constexpr const char* kCompileDateText = "September 13, 1988";

struct RunContext {
  // What the host gives the run.
  Console console;
  Drives drives;
  std::vector<std::string> params;  // params[0] is parameter 1

  // The job and its two names, first as given, then completed in upper case.
  std::int16_t runMode = 0;
  bool commandLineMode = false;
  bool filesAccepted = false;
  ShortString inputName{kNameCapacity};
  ShortString outputName{kNameCapacity};
  // The completed names spelled as they were given, by which the host finds
  // the files: a file spelled exactly so is found first, and a new output
  // gets its name as typed.
  ShortString inputSpelling{kNameCapacity};
  ShortString outputSpelling{kNameCapacity};

  // The files, and for a conversion its settings and its document's writer,
  // which the end of the run closes whatever ends it.
  TextInput inFile;
  ByteFile outFile;
  ConversionSettings settings;
  std::unique_ptr<DocumentWriter> writer;
};
