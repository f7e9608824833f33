// Escapes text and attribute values for the page, text a run at a time.
#include "writer/html/html_text.h"

namespace {

// Bytes that stand for themselves in HTML text.
bool PlainByte(unsigned char c) { return (c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&') || c == '\t'; }

}  // namespace

char AppendHtmlText(std::string& out, std::string_view bytes) {
  char last = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (PlainByte(c)) {
      last = bytes[i];
      continue;
    }
    out.append(bytes.substr(from, i - from));
    from = i + 1;
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else continue;
    last = bytes[i];
  }
  out.append(bytes.substr(from));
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
