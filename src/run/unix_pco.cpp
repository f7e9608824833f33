// Reads the whole .PCO file, checks its size, changes its codes and writes
// the copy whole, through the same door as every document.
#include "run/unix_pco.h"

#include <exception>

#include "host/dos_names.h"
#include "host/error_stream.h"
#include "host/files.h"
#include "host/output_file.h"
#include "host/run_end.h"
#include "host/unix_files.h"
#include "run/unix_face.h"
#include "run/unix_messages.h"
#include "run/unix_output.h"
#include "run/unix_settle.h"
#include "underline/pco_changer.h"

namespace {

// Stands for standard input when it is the input and for standard output after -o, so one run can
// use it on both sides.
constexpr const char* kStandardStream = "-";

// The first problem found is the one told. Apart from asking whether standard output is a
// terminal, the checks look only at the request, so a refusal here comes before any file is read
// or written.
std::string CommandLineProblem(const UnixRequest& r) {
  if (r.inputs.size() != 1) return "--pco copies one .PCO file, not " + std::to_string(r.inputs.size());
  if (!r.hasOutput) return "--pco needs -o to name the copy";
  if (r.hasOutputDir) return "--pco names its copy with -o, not --output-dir";
  if (r.conversionOptionGiven) return "--pco copies a .PCO file, which no conversion option changes";
  if (r.output == kStandardStream && StandardOutputIsTerminal()) return "a copy is not written to a terminal";
  return {};
}

// What keeps the input from being copied; empty when nothing does.
std::string InputProblem(const std::string& input, const DocumentTarget& target) {
  // Standard input has no name to judge, so it passes. Case does not matter: in.pco passes, while
  // in.pco.bak has the extension "bak" and is refused.
  if (input != kStandardStream && !EqualIgnoringCase(ExtensionOf(input), "PCO")) return "not a .PCO file by its name";
  // The facts of both paths are compared, not their spelling, so A.PCO and ./A.PCO count as one
  // file.
  if (!target.standardOutput && input != kStandardStream && SameFile(FactsOf(input), FactsOf(target.path)))
    return "its copy " + target.path + " would be the file itself";
  return {};
}

// Both limits are themselves allowed: exactly kPcoMostBytes or exactly kPcoLeastBytes passes.
std::string SizeProblem(const std::string& bytes) {
  if (bytes.size() > kPcoMostBytes) return "bigger than " + std::to_string(kPcoMostBytes) + " bytes, so no .PCO file";
  if (bytes.size() < kPcoLeastBytes) return "too short to be a .PCO file";
  return {};
}

// Writes the copy; a failure is told and leaves an old copy as it was.
bool WriteCopy(const UnixMessages& about, const DocumentTarget& target, std::string& bytes) {
  ByteFile out;
  std::string problem = OpenDocument(out, target);
  if (!problem.empty()) {
    ReportError(about, 0, "cannot create: " + problem);
    return false;
  }
  try {
    BeginOutput(out);
    WriteBlock(out, bytes.data(), bytes.size());
    problem = KeepDocument(out, target);
  } catch (const RunEnd& end) {
    problem = DocumentFailureText(end);
  } catch (const std::exception&) {
    problem = FailureText(kGeneralFailure);
  }
  if (problem.empty()) return true;
  DropDocument(out, target);
  ReportError(about, 0, "cannot write: " + problem);
  return false;
}

}  // namespace

int RunUnixPcoCopy(const UnixRequest& r) {
  if (const std::string problem = CommandLineProblem(r); !problem.empty()) {
    WriteErrorLine("zirno: " + problem + " (zirno --help tells more)");
    return kUnixCannotFollow;
  }
  const std::string& input = r.inputs[0];
  const DocumentTarget target = r.output == kStandardStream ? DocumentTarget{{}, true} : DocumentTarget{r.output, false};
  UnixMessages in;
  in.file = input == kStandardStream ? "standard input" : input;
  std::string bytes;
  int error = 0;
  std::string problem = InputProblem(input, target);
  // Each step runs only while problem is empty, so the first reason is kept and a refused input is
  // never read. The size must be checked before ChangePcoBytes gets the bytes.
  if (problem.empty() && !ReadWholeInput(input, input == kStandardStream, kPcoMostBytes, bytes, error))
    problem = "cannot read: " + ErrorText(error);
  if (problem.empty()) problem = SizeProblem(bytes);
  if (!problem.empty()) {
    ReportError(in, 0, problem);
    return kUnixSomeFailed;
  }
  // Changes the bytes in place; the same buffer is then written as the copy.
  ChangePcoBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  UnixMessages out;
  out.file = target.standardOutput ? "standard output" : target.path;
  if (!WriteCopy(out, target, bytes)) return kUnixSomeFailed;
  // Not an error, but ReportWarning would put "warning: " before it. It reads "zirno: IN.PCO:
  // copied to OUT.PCO".
  if (r.verbose) ReportError(in, 0, "copied to " + out.file);
  return kUnixAllConverted;
}
