// Escapes text and attribute values for the page, text a run at a time.
#include "writer/html/html_text.h"

// A plain run at a time, between the bytes escaped or dropped.
char AppendHtmlText(Markup& out, std::string_view bytes) {
  char last = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t from = i;
    while (i < bytes.size() && kByteKinds[static_cast<unsigned char>(bytes[i])] == ByteKind::Plain) ++i;
    if (i > from) {
      out.Put(bytes.data() + from, i - from);
      last = bytes[i - 1];
    }
    if (i == bytes.size()) break;
    const char c = bytes[i++];
    if (kByteKinds[static_cast<unsigned char>(c)] == ByteKind::Dropped) continue;
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&amp;";
    last = c;
  }
  return last;
}

void AppendHtmlAttribute(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
}
