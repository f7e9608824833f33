// The document formats as the Unix face names them: the name --to takes and
// the extensions of a document's file, one row per format.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "writer/make_writer.h"

struct FormatName {
  std::string_view name;  // for --to
  // The first is given to a new document; any of them, in any case, names
  // the format in -o.
  std::array<std::string_view, 2> extensions;
  DocumentFormat format;
  std::string_view title;
};

inline constexpr FormatName kFormatNames[] = {
    {"wp42", {"wp", ""}, DocumentFormat::Wp42, "WordPerfect 4.2"},
    {"wp5", {"wp5", ""}, DocumentFormat::Wp5, "WordPerfect 5.0"},
    {"odt", {"odt", ""}, DocumentFormat::Odt, "OpenDocument text"},
    {"html", {"htm", "html"}, DocumentFormat::Html, "HTML"},
};

// Null when no format has that name or extension.
const FormatName* FormatNamed(std::string_view name);
const FormatName* FormatOfExtension(std::string_view extension);
const FormatName& FormatRow(DocumentFormat format);
// "wp42, wp5, odt or html" and ".wp, .wp5, .odt, .htm or .html", for messages.
std::string FormatNameList();
std::string ExtensionList();
