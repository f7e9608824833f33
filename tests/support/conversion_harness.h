// Drives a conversion in-process over a structured file in memory, with the
// settings given directly, through the writer of the format asked for, or
// else the one their version picks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/console.h"
#include "host/files.h"
#include "host/text_encoding.h"
#include "settings/conversion_settings.h"
#include "writer/make_writer.h"

struct ConversionResult {
  int exitCode = -1;
  std::string document;
  std::string console;
};

using SettingsChange = std::function<void(ConversionSettings&)>;

// Settings start from their defaults; change adjusts them before the run.
// The exit code is 0 when the document was finished, else the stop's code.
ConversionResult ConvertInMemory(std::string_view input, DocumentFormat format, const SettingsChange& change = {},
                                 TextEncoding encoding = TextEncoding::Cp437);
// In the WordPerfect version that the settings name.
ConversionResult ConvertInMemory(std::string_view input, const SettingsChange& change = {});

std::string Hex(std::string_view bytes);

// A fresh writer of the format over a document in memory, with a quiet
// console; for driving a writer by its calls alone. outlineName is the
// input's name, as the run gives it.
struct MemoryWriter {
  Console console;
  std::string document;
  ByteFile file;
  std::unique_ptr<DocumentWriter> writer;
  explicit MemoryWriter(DocumentFormat format, std::string_view outlineName = {});
};

// Settings helpers for the common cases.
void Wp5(ConversionSettings& s);

// Empty when the two are equal; otherwise where they first differ, with the
// bytes around that place, so that a long document fails readably.
std::string Difference(std::string_view actual, std::string_view expected);
