// A streamed XML writer: elements, attributes and escaped text go into a
// buffer that the caller hands on in pieces; it keeps the open elements.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "writer/utf8.h"

struct XmlWriter {
  std::string out;                // written and not yet handed on
  std::vector<const char*> open;  // names of the open elements, innermost last
  bool startTagOpen = false;      // the innermost start tag still takes attributes
};

// Element and attribute names are the caller's literals and are not escaped;
// values and text have &, <, > and " escaped, and the control characters
// that XML 1.0 does not allow dropped.
void XmlOpen(XmlWriter& x, const char* name);
void XmlAttribute(XmlWriter& x, const char* name, std::string_view value);
// Closes the innermost element: an empty one as "<name/>".
void XmlClose(XmlWriter& x);
void XmlCloseAll(XmlWriter& x);
// An element without content or attributes.
void XmlEmpty(XmlWriter& x, const char* name);
// UTF-8 text, with the characters that XML cannot hold dropped.
void XmlText(XmlWriter& x, std::string_view utf8);

// Appends utf8 to out escaped so, for a writer that builds its markup itself.
void XmlEscape(std::string& out, std::string_view utf8);

// Where content written next begins in the buffer (a start tag still open
// is ended first, so that nothing can be put into its middle).
std::size_t XmlContentOffset(XmlWriter& x);

struct XmlAttributeValue {
  const char* name;
  std::string_view value;
};
// Opens an element around what was written since offset, when depth elements
// were open: its start tag goes in at offset, for a writer that learns an
// element's attributes only after part of its content.
void XmlOpenAt(XmlWriter& x, std::size_t offset, std::size_t depth, const char* name,
               std::initializer_list<XmlAttributeValue> attributes);

