// Drives the OpenDocument writer as a conversion does, over a file in memory,
// and keeps the package in a temporary file for the independent readers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/console.h"
#include "support/process_runner.h"
#include "writer/document_writer.h"

enum class OdtEnd { Finish, Stopped };

struct OdtRun {
  TempDir dir;
  std::string bytes;  // the package
  std::string path;   // the package as a file in dir
  std::string console;  // what the writer wrote to the console
};

// Begin, the calls, then the end asked for.
std::unique_ptr<OdtRun> WriteOdt(const std::function<void(DocumentWriter&)>& calls, OdtEnd end = OdtEnd::Finish);

// The calls of a heading at level, as the conversion makes them: protection
// when asked, a tab per level when headings are indented, the number, an
// indent, the text, the hard return, the end of indenting.
struct HeadingLayout {
  bool indented = true;
  bool protect = false;
};
void WriteHeading(DocumentWriter& w, int level, std::string_view text, HeadingLayout layout = {});
// A paragraph of lines joined by soft returns, ended by a hard return.
void WriteLines(DocumentWriter& w, const std::vector<std::string_view>& lines);
// A paragraph indented to a heading's level: tabs, an indent, the lines.
void WriteIndentedBody(DocumentWriter& w, int level, const std::vector<std::string_view>& lines);
