// The rows of the format table, and the look-ups by name, by extension and
// by format.
#include "writer/document_formats.h"

#include <vector>

#include "host/dos_names.h"
#include "writer/docx/docx_format.h"
#include "writer/html/html_format.h"
#include "writer/md/md_format.h"
#include "writer/odt/odt_format.h"
#include "writer/opml/opml_format.h"
#include "writer/wp/wp_formats.h"

namespace {

// Each format's row stands in its writer's folder; their order here is the
// order of the help and of every list of formats.
constexpr FormatRow kFormats[] = {kWp42Format, kWp5Format, kOdtFormat, kHtmlFormat, kMdFormat, kOpmlFormat, kDocxFormat};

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
