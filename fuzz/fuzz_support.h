// What several fuzz targets share: the abort that reports a broken rule, a
// scratch folder for drive C, and the checks of settled settings and of a
// finished document.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/text_encoding.h"
#include "writer/make_writer.h"

struct RunContext;
struct ConversionSettings;

// Writes what went wrong and aborts, so that the fuzzer keeps the input.
[[noreturn]] void FuzzFailure(std::string_view what);
inline void FuzzCheck(bool ok, std::string_view what) {
  if (!ok) FuzzFailure(what);
}

// A fresh folder below the system's temporary folder, gone at the end.
struct ScratchFolder {
  std::string path;
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  // Empties the folder and writes the files, by name below it.
  void Reset(const std::map<std::string, std::string>& files) const;
  // Every file below the folder with its bytes, by name below it.
  std::map<std::string, std::string> Files() const;
};

// Answers for the layout questions that options or a configuration file
// leave open: a title, not centred, indented headings and text, double-spaced
// text, single-spaced headings.
constexpr const char* kAnswers = "ynyy21";

// Settles the settings of a prepared run (options, configuration file,
// questions), checks that a stop is one of the known ones and that settled
// settings are in range, then converts a small outline with them.
void SettleAndConvert(RunContext& ctx);

// Headings, a footnote, a title, marks and the settings' own underline
// characters, so that every setting shows in the document.
std::string OutlineShowingSettings(const ConversionSettings& settings);

// Converts the outline in memory with the run's settings; the run must end
// normally or with a stop, and a finished document must be well formed.
void ConvertAndCheck(RunContext& ctx, const std::string& outline);
// The same into the format given, where the build has it: a finished
// WordPerfect document or page must be well formed, and an OpenDocument run
// must end as the 5.0 run of the outline ends, with the same console, and
// leave a whole package.
void ConvertAndCheck(RunContext& ctx, const std::string& outline, DocumentFormat format,
                     TextEncoding encoding = TextEncoding::Cp437);
