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

// The events of a heading at level, as the conversion makes them: its
// start (protected when asked, its number a tab stop in per level when
// headings are indented), the text, the paragraph's end, the heading's.
struct HeadingLayout {
  bool indented = true;
  bool protect = false;
};
void WriteHeading(DocumentWriter& w, int level, std::string_view text, HeadingLayout layout = {});
// A paragraph of lines joined by line breaks, ended by a paragraph break.
void WriteLines(DocumentWriter& w, const std::vector<std::string_view>& lines, const ParagraphLook& look = {});
// A paragraph indented to a heading's level.
void WriteIndentedBody(DocumentWriter& w, int level, const std::vector<std::string_view>& lines);
