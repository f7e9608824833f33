// Writes XML into a buffer: start tags left open for attributes until content
// follows, escaping of text and attribute values, and the open element list.
#include "writer/xml_writer.h"

#include <algorithm>

namespace {

void EndStartTag(XmlWriter& x) {
  if (!x.startTagOpen) return;
  x.out += '>';
  x.startTagOpen = false;
}

bool AllowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Escapes &, <, > and " and drops the control characters that XML 1.0 does
// not allow (every one below 0x20 except tab, line feed and carriage return).
// The bytes between those are copied a run at a time.
void XmlEscape(std::string& out, std::string_view utf8) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c >= 0x20 || AllowedControl(c)) && c != '&' && c != '<' && c != '>' && c != '"') continue;
    out.append(utf8.substr(from, i - from));
    from = i + 1;
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
  }
  out.append(utf8.substr(from));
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
