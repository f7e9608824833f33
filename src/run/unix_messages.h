// The run's console lines, as the DOS face shows them, in; the Unix face's
// messages out, one line each on standard error: "zirno: FILE:LINE: message",
// a warning as "zirno: FILE:LINE: warning: message".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/console.h"
#include "host/run_end.h"

struct UnixMessages {
  std::string file;  // as the messages name it
  // The number of the line at hand, for a message whose text names none.
  std::function<std::int64_t()> currentLine;
  bool quiet = false;  // warnings are kept back
  // The first line of a stop, waiting for the line that names its number.
  std::string pendingStop;
  bool stopped = false;  // a stop was reported
};

// "zirno: FILE:LINE:COLUMN: text", without COLUMN or LINE when they are 0
// and without FILE when that is empty.
std::string UnixMessage(std::string_view file, std::int64_t line, std::string_view text, std::int64_t column = 0);
void ReportError(const UnixMessages& m, std::int64_t line, std::string_view text);
void ReportWarning(const UnixMessages& m, std::int64_t line, std::string_view text, std::int64_t column = 0);

// Lets the console's lines reach the messages.
void SendConsoleTo(Console& con, UnixMessages& messages);
// The console's sink: one line as the DOS face would show it.
void TakeConsoleLine(void* messages, std::string_view line);

// The message for a failure that the run did not handle itself, by its
// DOS-style number: the host's words for the error it stands for.
std::string FailureText(int failureNumber);
// The same for a run's end: the host's words for its own error number where
// the failure has one.
std::string FailureText(const RunEnd& end);
