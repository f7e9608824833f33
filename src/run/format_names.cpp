// Looks the formats up by name, by extension and by format.
#include "run/format_names.h"

#include "host/dos_names.h"

const FormatName* FormatNamed(std::string_view name) {
  for (const FormatName& f : kFormatNames)
    if (f.name == name) return &f;
  return nullptr;
}

const FormatName* FormatOfExtension(std::string_view extension) {
  for (const FormatName& f : kFormatNames)
    for (std::string_view e : f.extensions)
      if (!e.empty() && EqualIgnoringCase(e, extension)) return &f;
  return nullptr;
}

const FormatName& FormatRow(DocumentFormat format) {
  for (const FormatName& f : kFormatNames)
    if (f.format == format) return f;
  return kFormatNames[0];
}

namespace {

// "a, b or c" of one field of every row.
template <typename Field>
std::string ListOf(Field field) {
  std::string list;
  const std::size_t n = std::size(kFormatNames);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) list += i + 1 == n ? " or " : ", ";
    list += field(kFormatNames[i]);
  }
  return list;
}

}  // namespace

std::string FormatNameList() {
  return ListOf([](const FormatName& f) { return std::string(f.name); });
}

std::string ExtensionList() {
  return ListOf([](const FormatName& f) { return "." + std::string(f.extensions[0]); });
}
