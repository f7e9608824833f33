// Writes XML into a buffer: start tags left open for attributes until content
// follows, escaping of text and attribute values, and the open element list.
#include "writer/xml_writer.h"

#include <algorithm>
#include <array>

namespace {

void EndStartTag(XmlWriter& x) {
  if (!x.startTagOpen) return;
  x.out += '>';
  x.startTagOpen = false;
}

// The bytes that stand in XML as they are: all but &, <, > and " and the
// control characters that XML 1.0 does not allow (every one below 0x20
// except tab, line feed and carriage return).
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (std::size_t c = 0; c < plain.size(); ++c)
    plain[c] = (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && c != '&' && c != '<' && c != '>' && c != '"';
  return plain;
}();

}  // namespace

// Escapes the four and drops those control characters. The bytes between
// them are copied a run at a time, found through one table.
void XmlEscape(std::string& out, std::string_view utf8) {
  const char* at = utf8.data();
  const char* const end = at + utf8.size();
  while (at < end) {
    const char* run = at;
    while (at < end && kPlainBytes[static_cast<unsigned char>(*at)]) ++at;
    out.append(run, static_cast<std::size_t>(at - run));
    if (at == end) return;
    switch (*at++) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: break;
    }
  }
}

void XmlOpen(XmlWriter& x, const char* name) {
  EndStartTag(x);
  x.out += '<';
  x.out += name;
  x.open.push_back(name);
  x.startTagOpen = true;
}

void XmlAttribute(XmlWriter& x, const char* name, std::string_view value) {
  x.out += ' ';
  x.out += name;
  x.out += "=\"";
  XmlEscape(x.out, value);
  x.out += '"';
}

void XmlClose(XmlWriter& x) {
  if (x.open.empty()) return;
  if (x.startTagOpen) {
    x.out += "/>";
    x.startTagOpen = false;
  } else {
    x.out += "</";
    x.out += x.open.back();
    x.out += '>';
  }
  x.open.pop_back();
}

void XmlCloseAll(XmlWriter& x) {
  while (!x.open.empty()) XmlClose(x);
}

void XmlEmpty(XmlWriter& x, const char* name) {
  XmlOpen(x, name);
  XmlClose(x);
}

void XmlText(XmlWriter& x, std::string_view utf8) {
  if (utf8.empty()) return;
  EndStartTag(x);
  XmlEscape(x.out, utf8);
}

std::size_t XmlContentOffset(XmlWriter& x) {
  EndStartTag(x);
  return x.out.size();
}

void XmlOpenAt(XmlWriter& x, std::size_t offset, std::size_t depth, const char* name,
               std::initializer_list<XmlAttributeValue> attributes) {
  XmlWriter tag;
  XmlOpen(tag, name);
  for (const XmlAttributeValue& a : attributes) XmlAttribute(tag, a.name, a.value);
  tag.out += '>';
  x.out.insert(std::min(offset, x.out.size()), tag.out);
  x.open.insert(x.open.begin() + static_cast<std::ptrdiff_t>(std::min(depth, x.open.size())), name);
}
