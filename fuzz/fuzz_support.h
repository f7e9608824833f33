// What several fuzz targets share: the abort that reports a broken rule, a
// scratch folder for drive C, and the checks of settled settings and of a
// finished document.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/text_encoding.h"
#include "writer/make_writer.h"

struct RunContext;
struct ConversionSettings;

// A broken rule. The fuzzer's entry aborts at it, so that the fuzzer keeps
// the input; where the kept inputs are replayed it fails that input's case,
// and the others still run.
struct FuzzRuleBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws FuzzRuleBroken with what went wrong.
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

// Text as one printable line, other bytes as \xHH; the last two lines of a
// console's text so, joined by " / ": a stop's message and the line it names.
std::string OneLine(std::string_view text);
std::string LastLines(std::string_view text);

// Settles the settings of a prepared run (options, configuration file,
// questions), checks that a stop is one of the known ones and that settled
// settings are in range, then converts a small outline with them. Returns
// how settling ended, and the conversion's outcome.
std::string SettleAndConvert(RunContext& ctx);

// Headings, a footnote, a title, marks and the settings' own underline
// characters, so that every setting shows in the document.
std::string OutlineShowingSettings(const ConversionSettings& settings);

// Converts the outline in memory with the run's settings; the run must end
// normally or with a stop, and a finished document must be well formed.
// Returns the outcome: the format, how the run ended (with the stop's last
// line) and what the document was found to be.
std::string ConvertAndCheck(RunContext& ctx, const std::string& outline);
// The same into the format given: a finished WordPerfect document must be
// well formed, and so must a page however its run ends, unless it stopped
// before its first line; for OpenDocument the outline is converted to 5.0
// too, and where the build has OpenDocument its run must end as the 5.0 run
// ends, with the same console, and leave a whole package. The outcome of
// OpenDocument is the 5.0 run's, then "; odt " and its own.
std::string ConvertAndCheck(RunContext& ctx, const std::string& outline, DocumentFormat format,
                            TextEncoding encoding = TextEncoding::Cp437);
