// Reads a document with the independent WordPerfect reader's tools (wpd2text,
// wpd2raw) as a process: their exit code and what they print.
#pragma once

#include <string>

#include "support/process_runner.h"

using WpdResult = ProcessResult;

// tool is the program's name, found on the PATH; its errors are not captured.
inline WpdResult RunWpdTool(const std::string& tool, const std::string& documentPath) {
  return RunTool({tool, documentPath});
}
