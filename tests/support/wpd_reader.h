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

// In wpd2raw's listing: the properties of the paragraph whose text begins
// with text, as one line ("fo:line-height: 100.0000%, fo:margin-left: ...").
inline std::string ParagraphOf(const std::string& raw, const std::string& text) {
  size_t at = raw.find("insertText(text: " + text);
  if (at == std::string::npos) return "no paragraph begins with '" + text + "'";
  size_t open = raw.rfind("openParagraph(", at);
  return raw.substr(open, raw.find('\n', open) - open);
}

// The left margin libwpd gives the paragraph that holds text.
inline std::string MarginOf(const std::string& raw, const std::string& text) {
  const std::string paragraph = ParagraphOf(raw, text);
  size_t margin = paragraph.find("fo:margin-left: ");
  if (margin == std::string::npos) return "no such paragraph";
  return paragraph.substr(margin + 16, paragraph.find(',', margin) - margin - 16);
}

// The span that holds exactly the words, with its attributes.
inline std::string SpanOf(const std::string& raw, const std::string& words) {
  size_t at = raw.find("insertText(text: " + words + ")");
  if (at == std::string::npos) return "no span holds exactly '" + words + "'";
  size_t open = raw.rfind("openSpan(", at);
  return raw.substr(open, raw.find('\n', open) - open);
}
