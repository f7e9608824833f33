// Reads a document with the independent WordPerfect reader's tools (wpd2text,
// wpd2raw) as a process: their exit code and what they print.
#pragma once

#include <string>

struct WpdResult {
  int exitCode = -1;
  std::string out;
};

// tool is the program's name, found on the PATH; its errors are not captured.
WpdResult RunWpdTool(const std::string& tool, const std::string& documentPath);
