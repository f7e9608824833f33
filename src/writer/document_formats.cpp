// The rows of the format table, and the look-ups by name, by extension and
// by format.
#include "writer/document_formats.h"

#include <vector>

#include "host/dos_names.h"
#include "writer/html/html_writer.h"
#include "writer/md/md_writer.h"
#include "writer/opml/opml_writer.h"
#include "writer/wp/wp42_writer.h"
#include "writer/wp/wp5_writer.h"
#ifdef ZIRNO_HAVE_ODT
#include "writer/docx/docx_writer.h"
#include "writer/odt/odt_writer.h"
#endif

namespace {

template <class Writer>
std::unique_ptr<DocumentWriter> Make(ByteFile& file, Console& console, std::string_view, std::string_view) {
  return std::make_unique<Writer>(file, console);
}

// A format that names its outline and records its language.
template <class Writer>
std::unique_ptr<DocumentWriter> MakeNamed(ByteFile& file, Console& console, std::string_view outlineName,
                                          std::string_view language) {
  return std::make_unique<Writer>(file, console, outlineName, language);
}

// A format that names its outline.
template <class Writer>
std::unique_ptr<DocumentWriter> MakeTitled(ByteFile& file, Console& console, std::string_view outlineName,
                                           std::string_view) {
  return std::make_unique<Writer>(file, console, outlineName);
}

#ifdef ZIRNO_HAVE_ODT
constexpr WriterMaker kMakeOdt = MakeNamed<OdtWriter>;
constexpr WriterMaker kMakeDocx = Make<DocxWriter>;
#else
constexpr WriterMaker kMakeOdt = nullptr;
constexpr WriterMaker kMakeDocx = nullptr;
#endif

constexpr FormatRow kFormats[] = {
    {.format = DocumentFormat::Wp42,
     .name = "wp42",
     .title = "WordPerfect 4.2",
     .dosTitle = "WordPerfect 4.2",
     .extensions = {"wp", ""},
     .dosExtension = "",
     .help = "WordPerfect 4.2",
     .dosChoice = "/xR=42",
     .buildPackage = "",
     .make = Make<Wp42Writer>},
    {.format = DocumentFormat::Wp5,
     .name = "wp5",
     .title = "WordPerfect 5.0",
     .dosTitle = "WordPerfect 5.0",
     .extensions = {"wp5", ""},
     .dosExtension = "",
     .help = "WordPerfect 5.0",
     .dosChoice = "/xR=50",
     .buildPackage = "",
     .make = Make<Wp5Writer>},
    {.format = DocumentFormat::Odt,
     .name = "odt",
     .title = "OpenDocument text",
     .dosTitle = "OpenDocument",
     .extensions = {"odt", ""},
     .dosExtension = "ODT",
     .help = "OpenDocument text",
     .dosChoice = "",
     .buildPackage = "libminizip-dev",
     .make = kMakeOdt},
    {.format = DocumentFormat::Html,
     .name = "html",
     .title = "HTML",
     .dosTitle = "HTML",
     .extensions = {"htm", "html"},
     .dosExtension = "HTM",
     .help = "a web page",
     .dosChoice = "",
     .buildPackage = "",
     .make = MakeNamed<HtmlWriter>},
    {.format = DocumentFormat::Md,
     .name = "md",
     .title = "Markdown",
     .dosTitle = "Markdown",
     .extensions = {"md", ""},
     .dosExtension = "",
     .help = "Markdown with footnotes",
     .dosChoice = "",
     .buildPackage = "",
     .unixOnly = true,
     .make = Make<MdWriter>},
    {.format = DocumentFormat::Opml,
     .name = "opml",
     .title = "OPML",
     .dosTitle = "OPML",
     .extensions = {"opml", ""},
     .dosExtension = "",
     .help = "an outline for outliners",
     .dosChoice = "",
     .buildPackage = "",
     .unixOnly = true,
     .make = MakeTitled<OpmlWriter>},
    {.format = DocumentFormat::Docx,
     .name = "docx",
     .title = "Word document",
     .dosTitle = "Word document",
     .extensions = {"docx", ""},
     .dosExtension = "",
     .help = "a Word document",
     .dosChoice = "",
     .buildPackage = "libminizip-dev",
     .unixOnly = true,
     .make = kMakeDocx},
};

// "a, b or c".
std::string ListOf(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? " or " : ", ";
    list += items[i];
  }
  return list;
}

}  // namespace

std::span<const FormatRow> Formats() { return kFormats; }

const FormatRow& RowOf(DocumentFormat format) {
  for (const FormatRow& f : kFormats)
    if (f.format == format) return f;
  return kFormats[0];
}

const FormatRow* FormatNamed(std::string_view name) {
  for (const FormatRow& f : kFormats)
    if (f.name == name) return &f;
  return nullptr;
}

const FormatRow* FormatOfExtension(std::string_view extension) {
  for (const FormatRow& f : kFormats)
    for (std::string_view e : f.extensions)
      if (!e.empty() && EqualIgnoringCase(e, extension)) return &f;
  return nullptr;
}

const FormatRow* FormatOfDosExtension(std::string_view extension) {
  for (const FormatRow& f : kFormats)
    if (!f.dosExtension.empty() && EqualIgnoringCase(f.dosExtension, extension)) return &f;
  return nullptr;
}

std::string FormatNameList() {
  std::vector<std::string> names;
  for (const FormatRow& f : kFormats) names.emplace_back(f.name);
  return ListOf(names);
}

std::string ExtensionList() {
  std::vector<std::string> extensions;
  for (const FormatRow& f : kFormats)
    for (std::string_view extension : f.extensions)
      if (!extension.empty()) extensions.push_back("." + std::string(extension));
  return ListOf(extensions);
}
