// The table of document formats, one row each: every list of formats that
// the program shows or follows (the help, --to, the extensions of both
// faces, the factory) is read from it, and so is every test run per format.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"

enum class DocumentFormat { Wp42, Wp5, Odt, Html, Md, Opml, Docx };

// Makes the format's writer; outlineName names the outline for a format that
// shows it when the outline has no title of its own (a page's title), and
// language is the language tag of a format that records it.
using WriterMaker = std::unique_ptr<DocumentWriter> (*)(ByteFile& file, Console& console,
                                                        std::string_view outlineName, std::string_view language);

struct FormatRow {
  DocumentFormat format;
  std::string_view name;   // what --to takes
  std::string_view title;     // what the Unix face's messages call it
  std::string_view dosTitle;  // and the DOS face's
  // The Unix face's: the first is given to a new document; any of them, in
  // any case, names the format in -o.
  std::array<std::string_view, 2> extensions;
  // The DOS face's OUTPUT extension that chooses the format, in any case;
  // empty for a format that the settings' WordPerfect version chooses.
  std::string_view dosExtension;
  // What the format's line in the help says it is.
  std::string_view help;
  // The DOS face's option that asks for it where no extension does.
  std::string_view dosChoice;
  // The package a build needs to write it; empty when every build can.
  std::string_view buildPackage;
  // The DOS face neither names nor reaches it: it has no DOS extension or
  // option, and its help line says so.
  bool unixOnly = false;
  // Null in a build without the format.
  WriterMaker make;
};

// How the rows make their writers: from the file and console alone, with the
// outline's name and language, or with its name.
template <class Writer>
std::unique_ptr<DocumentWriter> Make(ByteFile& file, Console& console, std::string_view, std::string_view) {
  return std::make_unique<Writer>(file, console);
}

template <class Writer>
std::unique_ptr<DocumentWriter> MakeNamed(ByteFile& file, Console& console, std::string_view outlineName,
                                          std::string_view language) {
  return std::make_unique<Writer>(file, console, outlineName, language);
}

template <class Writer>
std::unique_ptr<DocumentWriter> MakeTitled(ByteFile& file, Console& console, std::string_view outlineName,
                                           std::string_view) {
  return std::make_unique<Writer>(file, console, outlineName);
}

std::span<const FormatRow> Formats();
const FormatRow& RowOf(DocumentFormat format);
// Null when no format has that name or extension.
const FormatRow* FormatNamed(std::string_view name);
const FormatRow* FormatOfExtension(std::string_view extension);
const FormatRow* FormatOfDosExtension(std::string_view extension);
// "wp42, wp5, odt or html" and ".wp, .wp5, .odt, .htm or .html", for messages.
std::string FormatNameList();
std::string ExtensionList();
