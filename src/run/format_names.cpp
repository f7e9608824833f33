// Looks the formats up by name, by extension and by format.
#include "run/format_names.h"

#include <vector>

#include "host/dos_names.h"

// Searches kFormatNames from its first row down and builds message text from the same rows, so a
// new row reaches lookups and messages alike. Results point into that constant table and are not
// to be freed. A format's name must match in exact case.
const FormatName* FormatNamed(std::string_view name) {
  for (const FormatName& f : kFormatNames)
    if (f.name == name) return &f;
  return nullptr;
}

const FormatName* FormatOfExtension(std::string_view extension) {
  // The empty second slot of a row with one extension is skipped, so a name without an extension
  // matches no format.
  for (const FormatName& f : kFormatNames)
    for (std::string_view e : f.extensions)
      if (!e.empty() && EqualIgnoringCase(e, extension)) return &f;
  return nullptr;
}

const FormatName& FormatRow(DocumentFormat format) {
  for (const FormatName& f : kFormatNames)
    if (f.format == format) return f;
  // A format without a row falls back to the first one, wp42, since a reference cannot be null.
  return kFormatNames[0];
}

namespace {

// "a, b or c".
std::string ListOf(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Three items join as "a, b or c"; a single item gets no separator.
    if (i > 0) list += i + 1 == items.size() ? " or " : ", ";
    list += items[i];
  }
  return list;
}

}  // namespace

std::string FormatNameList() {
  std::vector<std::string> names;
  for (const FormatName& f : kFormatNames) names.emplace_back(f.name);
  return ListOf(names);
}

std::string ExtensionList() {
  std::vector<std::string> extensions;
  for (const FormatName& f : kFormatNames)
    for (std::string_view extension : f.extensions)
      if (!extension.empty()) extensions.push_back("." + std::string(extension));
  return ListOf(extensions);
}
