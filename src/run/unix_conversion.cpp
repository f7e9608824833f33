// Opens one outline and its document, converts, and puts the document in
// place only when it is whole; a stop or a failure leaves the old one.
#include "run/unix_conversion.h"

#include <exception>
#include <memory>
#include <new>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/error_stream.h"
#include "host/run_end.h"
#include "host/unix_files.h"
#include "writer/document_formats.h"
#include "run/unix_messages.h"

namespace {

// The outline's own name, for a format that shows it where the outline has
// no title: its file's, or for standard input the document's.
std::string OutlineName(const UnixFile& file) {
  const std::string& path = file.input != "-" ? file.input : file.output.standardOutput ? "" : file.output.path;
  return path.substr(path.find_last_of('/') + 1);
}

// Everything one file's run works with; held on the heap, since the input
// keeps its read buffer.
struct FileRun {
  Console console;
  UnixMessages messages;
  TextDecoder decoder;
  TextInput in;
  ByteFile out;
  ConversionSettings settings;
  DocumentFormat format = DocumentFormat::Wp5;
  std::unique_ptr<DocumentWriter> writer;
};

bool OpenInput(FileRun& r, const UnixFile& file, int& error) {
  if (file.input == "-") return OpenTextInputStandard(r.in, error);
  return OpenTextInputPath(r.in, file.input, error);
}

void ReportAboutOutput(const FileRun& r, const UnixFile& file, const std::string& text) {
  UnixMessages about = r.messages;
  about.file = file.shownOutput;
  ReportError(about, 0, text);
}

// A failure is told of the file it struck: the document (or the temporary
// file that serves it), else the outline.
void ReportFailure(FileRun& r, const UnixFile& file, const RunEnd& end) {
  if (r.decoder.utf16) {
    ReportError(r.messages, 0, "the outline is UTF-16 (it begins with a byte-order mark); save it as UTF-8");
    return;
  }
  UnixMessages about = r.messages;
  if (FailureStrikesDocument(end)) about.file = file.shownOutput;
  ReportError(about, 0, DocumentFailureText(end));
}

// Characters that became "?" on the way from UTF-8, in one warning.
void ReportReplaced(const FileRun& r) {
  const ReplacedText& d = ReplacedBy(r.decoder);
  if (d.replaced == 0) return;
  const std::string count = std::to_string(d.replaced) + (d.replaced == 1 ? " character" : " characters");
  const std::string why = r.decoder.encoding == TextEncoding::Utf8Marks
                              ? " without a code page 437 byte"
                              : " that " + std::string(RowOf(r.format).title) + " cannot show";
  ReportWarning(r.messages, d.firstLine, count + why + ", or not UTF-8, became \"?\"; the first stands here",
                d.firstColumn);
}

bool Keep(FileRun& r, const UnixFile& file) {
  const std::string problem = KeepDocument(r.out, file.output);
  if (!problem.empty()) ReportAboutOutput(r, file, "cannot write: " + problem);
  return problem.empty();
}

bool Convert(FileRun& r, const UnixFile& file) {
  ConversionContext cc{r.settings, r.in, *r.writer, r.console, {}, {}, {}, {}};
  r.messages.currentLine = [&cc] { return cc.driver.line.number; };
  bool done = false;
  try {
    ConvertStructuredFile(cc);
    CloseTextInput(r.in);
    done = Keep(r, file);
  } catch (const RunEnd& end) {
    // A stop has told its message already.
    if (end.kind == EndKind::Failed) ReportFailure(r, file, end);
  } catch (const std::bad_alloc&) {
    ReportFailure(r, file, RunEnd{kOutOfMemory, EndKind::Failed});
  } catch (const std::exception&) {
    ReportFailure(r, file, RunEnd{kGeneralFailure, EndKind::Failed});
  }
  r.messages.currentLine = nullptr;
  if (!done) DropDocument(r.out, file.output);
  return done;
}

}  // namespace

bool ConvertUnixFile(const UnixRun& run, const UnixFile& file) {
  auto r = std::make_unique<FileRun>();
  r->messages.file = file.shownInput;
  r->messages.quiet = run.quiet;
  ConsoleStartMemory(r->console, "");
  SendConsoleTo(r->console, r->messages);
  if (!file.refusal.empty()) {
    ReportError(r->messages, 0, file.refusal);
    return false;
  }
  int error = 0;
  if (!OpenInput(*r, file, error)) {
    ReportError(r->messages, 0, "cannot open: " + ErrorText(error));
    return false;
  }
  if (run.encoding != TextEncoding::Cp437) {
    r->decoder.encoding = run.encoding;
    r->in.decoder = &r->decoder;
  }
  if (const std::string problem = OpenDocument(r->out, file.output); !problem.empty()) {
    ReportAboutOutput(*r, file, "cannot create: " + problem);
    CloseTextInput(r->in);
    return false;
  }
  r->settings = run.settings;
  r->format = run.format;
  r->writer = MakeWriter(run.format, r->out, r->console, OutlineName(file), run.settings.language);
  if (run.watchInput) ProgressWatchInput(r->in.fd, TextInputSize(r->in), file.shownInput);
  const bool done = Convert(*r, file);
  CloseTextInput(r->in);
  if (done) ReportReplaced(*r);
  if (done && run.verbose) ReportError(r->messages, 0, "converted to " + file.shownOutput);
  return done;
}
