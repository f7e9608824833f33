// All state of one run, created fresh for every run, so that tests and the
// fuzzer can drive many runs in one process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conversion/at_commands.h"
#include "conversion/driver.h"
#include "conversion/line_reader.h"
#include "conversion/transform.h"
#include "host/console.h"
#include "host/drives.h"
#include "host/files.h"
#include "settings/conversion_settings.h"
#include "text/short_string.h"
#include "writer/out_buffer.h"

constexpr const char* kVersionText = "2.0";
constexpr const char* kCompileDateText = "September 13, 1988";

struct RunContext {
  Console console;
  Drives drives;
  // The command-line parameters; params[0] is parameter 1.
  std::vector<std::string> params;

  std::int16_t RunMode = 0;
  bool CommandLineMode = false;
  bool FilesAccepted = false;
  ShortString InputName{kNameCapacity};
  ShortString OutputName{kNameCapacity};
  TextInput InFile;
  ByteFile OutFile;

  ConversionSettings settings;
  OutputBuffer out;
  ReaderState reader;
  DriverState driver;
  CommandState commands;
  TransformState transform;
};
