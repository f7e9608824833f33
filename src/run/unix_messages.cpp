// One table from each message the DOS face shows to the Unix face's line:
// its kind, where its line number comes from, and its words. The DOS texts
// are fixed for good, so the table can rely on them.
#include "run/unix_messages.h"

#include <algorithm>
#include <cerrno>

#include "host/error_stream.h"
#include "host/failures.h"
#include "host/unix_files.h"
#include "text/whole_number.h"

namespace {

enum class Kind { Stop, Warning, Dropped };

enum class LineFrom {
  None,
  NextLine,     // the line after it: "line N in structured file."
  InText,       // its own text: "... at line N in ..."
  Current,      // the line being read when it was shown
  First,        // the file's first line
  BadLineNext,  // the line after it is the bad line itself, read at the current line
};

struct Translation {
  std::string_view dos;
  bool prefix;  // the DOS text only begins so
  Kind kind;
  LineFrom line;
  std::string_view text;
};

constexpr Translation kTranslations[] = {
    {"error reading level number", false, Kind::Stop, LineFrom::NextLine, "error reading level number"},
    {"too many outline levels", false, Kind::Stop, LineFrom::NextLine, "too many outline levels"},
    {"Missing footnote delimiter at or before", false, Kind::Stop, LineFrom::NextLine,
     "missing footnote delimiter at or before this line"},
    {"Footnote too long for WordPerfect 5.0 at or before", false, Kind::Stop, LineFrom::NextLine,
     "footnote too long for WordPerfect 5.0 at or before this line"},
    {"Input is not a structured file.", false, Kind::Stop, LineFrom::First,
     "not a structured file: its first line does not begin with .HEAD"},
    {"Error in configuration file.  Bad line is:", false, Kind::Stop, LineFrom::BadLineNext, "bad line"},
    {"Footnote begun at line ", true, Kind::Warning, LineFrom::InText,
     "footnote begun here never closed; it ends with the outline"},
    {"Text after the end-of-file mark (Ctrl-Z) at line ", true, Kind::Warning, LineFrom::InText,
     "text after the end-of-file mark (Ctrl-Z) on this line was not read"},
    {"Error in number after @S.  Ignoring command.", false, Kind::Warning, LineFrom::Current,
     "error in number after @S; command ignored"},
    {"Error in @ command.  Ignoring command.", false, Kind::Warning, LineFrom::Current,
     "error in @ command; command ignored"},
    {"DoubleSuperscipring. Probably error. Check file.", false, Kind::Warning, LineFrom::Current,
     "double superscript; probably an error"},
    {"Double Subscripting.  Probable error. Check file.", false, Kind::Warning, LineFrom::Current,
     "double subscript; probably an error"},
    {"Unknown WP Version chosen; assuming 4.2", false, Kind::Warning, LineFrom::Current,
     "unknown WordPerfect version; 4.2 assumed"},
    // What the DOS face shows of its progress and its stops' bells.
    {"Beginning to read Structured File", false, Kind::Dropped, LineFrom::None, ""},
    {"^C", false, Kind::Dropped, LineFrom::None, ""},
    {"", false, Kind::Dropped, LineFrom::None, ""},
};

const Translation* Find(std::string_view line) {
  for (const Translation& t : kTranslations)
    if (t.prefix ? line.substr(0, t.dos.size()) == t.dos : line == t.dos) return &t;
  return nullptr;
}

// The number that follows "line " in the text; 0 when there is none.
std::int64_t LineNumberIn(std::string_view text) {
  const std::size_t at = text.find("line ");
  if (at == std::string_view::npos) return 0;
  text.remove_prefix(at + 5);
  const std::size_t end = std::min(text.find(' '), text.size());
  return ParseWholeNumber(text.substr(0, end)).value_or(0);
}

std::int64_t CurrentLine(const UnixMessages& m) { return m.currentLine ? m.currentLine() : 0; }

void Report(UnixMessages& m, const Translation& t, std::int64_t line, std::string_view text) {
  if (t.kind == Kind::Stop) {
    m.stopped = true;
    ReportError(m, line, text);
  } else {
    ReportWarning(m, line, text);
  }
}

// The line that completes a stop whose first line came before.
void CompleteStop(UnixMessages& m, std::string_view line) {
  const Translation* t = Find(m.pendingStop);
  m.pendingStop.clear();
  if (t->line == LineFrom::BadLineNext) Report(m, *t, CurrentLine(m), std::string(t->text) + " '" + std::string(line) + "'");
  else Report(m, *t, LineNumberIn(line), t->text);
}

void Translate(UnixMessages& m, std::string_view line) {
  const Translation* t = Find(line);
  if (!t) return ReportError(m, 0, line);  // nothing the run says is lost
  switch (t->line) {
    case LineFrom::NextLine:
    case LineFrom::BadLineNext: m.pendingStop = line; return;
    case LineFrom::InText: return Report(m, *t, LineNumberIn(line), t->text);
    case LineFrom::Current: return Report(m, *t, CurrentLine(m), t->text);
    case LineFrom::First: return Report(m, *t, 1, t->text);
    case LineFrom::None: return;
  }
}

}  // namespace

std::string UnixMessage(std::string_view file, std::int64_t line, std::string_view text, std::int64_t column) {
  std::string message = "zirno: ";
  if (!file.empty()) {
    message += file;
    if (line > 0) message += ":" + std::to_string(line);
    if (line > 0 && column > 0) message += ":" + std::to_string(column);
    message += ": ";
  }
  message += text;
  // A name or a line with a line end or another control character in it
  // must not break the message's one line.
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return message;
}

void ReportError(const UnixMessages& m, std::int64_t line, std::string_view text) {
  WriteErrorLine(UnixMessage(m.file, line, text));
}

void ReportWarning(const UnixMessages& m, std::int64_t line, std::string_view text, std::int64_t column) {
  if (!m.quiet) WriteErrorLine(UnixMessage(m.file, line, "warning: " + std::string(text), column));
}

void SendConsoleTo(Console& con, UnixMessages& messages) {
  con.lineSink = TakeConsoleLine;
  con.lineSinkContext = &messages;
}

void TakeConsoleLine(void* context, std::string_view line) {
  auto& m = *static_cast<UnixMessages*>(context);
  std::string plain(line);
  plain.erase(std::remove(plain.begin(), plain.end(), '\a'), plain.end());
  if (!m.pendingStop.empty()) CompleteStop(m, plain);
  else Translate(m, plain);
}

std::string FailureText(int failureNumber) {
  switch (failureNumber) {
    case kFileNotFound:
    case kPathNotFound: return ErrorText(ENOENT);
    case kTooManyOpenFiles: return ErrorText(EMFILE);
    case kAccessDenied: return ErrorText(EACCES);
    case kWriteFault:
    case kReadFault: return ErrorText(EIO);
    case kShortRead: return "the input ended while it was read";
    case kShortWrite: return "the disk is full, or the file-size limit was reached";
    case kOutOfMemory: return ErrorText(ENOMEM);
    default: return "failed (error " + std::to_string(failureNumber) + ")";
  }
}

std::string FailureText(const RunEnd& end) {
  return end.hostError != 0 ? ErrorText(end.hostError) : FailureText(end.exitCode);
}
