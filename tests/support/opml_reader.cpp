// A small strict reader of the XML that an OPML outline holds.
#include "support/opml_reader.h"

#include <cstdint>

namespace {

struct Reader {
  std::string_view doc;
  std::size_t at = 0;
  std::string problem;
  std::vector<std::string> open;
  std::vector<OpmlOutline> outlines;
  std::string title;
  bool inTitle = false;

  bool Fail(const std::string& what) {
    if (problem.empty()) problem = what + " at byte " + std::to_string(at);
    return false;
  }
};

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<std::uint8_t>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<std::uint8_t>(s[i + k]) >> 6) != 2) return false;
    if (c < 0x20 && c != '\n' && c != '\t') return false;
    i += n;
  }
  return true;
}

// Decodes the references of text or a value; false on an unknown one.
bool Decode(std::string_view raw, std::string& out) {
  static const std::pair<std::string_view, char> kReferences[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#10;", '\n'}};
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] == '<') return false;
    if (raw[i] != '&') {
      out += raw[i++];
      continue;
    }
    bool known = false;
    for (const auto& [name, c] : kReferences)
      if (raw.substr(i, name.size()) == name) {
        out += c;
        i += name.size();
        known = true;
        break;
      }
    if (!known) return false;
  }
  return true;
}

bool ReadTag(Reader& r) {
  const std::size_t end = r.doc.find('>', r.at);
  if (end == std::string_view::npos) return r.Fail("a tag without its end");
  std::string_view tag = r.doc.substr(r.at + 1, end - r.at - 1);
  if (!tag.empty() && tag[0] == '/') {
    if (r.open.empty() || r.open.back() != tag.substr(1)) return r.Fail("</" + std::string(tag.substr(1)) + "> out of order");
    r.open.pop_back();
    r.inTitle = false;
    r.at = end + 1;
    return true;
  }
  const bool empty = !tag.empty() && tag.back() == '/';
  if (empty) tag.remove_suffix(1);
  const std::size_t nameEnd = tag.find(' ');
  const std::string name(tag.substr(0, nameEnd));
  static const std::string_view kAllowed[][2] = {{"", "opml"}, {"opml", "head"}, {"opml", "body"},
                                                 {"head", "title"}, {"body", "outline"}, {"outline", "outline"}};
  const std::string parent = r.open.empty() ? "" : r.open.back();
  bool allowed = false;
  for (const auto& pair : kAllowed) allowed = allowed || (pair[0] == parent && pair[1] == name);
  if (!allowed) return r.Fail("<" + name + "> inside <" + parent + ">");
  OpmlOutline outline;
  outline.depth = static_cast<int>(r.open.size()) - 1;
  std::string_view rest = nameEnd == std::string_view::npos ? std::string_view() : tag.substr(nameEnd);
  while (!rest.empty()) {
    if (rest[0] != ' ') return r.Fail("no blank before an attribute");
    const std::size_t eq = rest.find("=\"");
    if (eq == std::string_view::npos) return r.Fail("an attribute without a quoted value");
    const std::string_view attribute = rest.substr(1, eq - 1);
    const std::size_t close = rest.find('"', eq + 2);
    if (close == std::string_view::npos) return r.Fail("a value without its end");
    std::string value;
    if (!Decode(rest.substr(eq + 2, close - eq - 2), value)) return r.Fail("an unknown reference or a <");
    if (name == "opml" && attribute == "version") {
      if (value != "2.0") return r.Fail("not OPML 2.0");
    } else if (name == "outline" && attribute == "text") {
      outline.text = value;
    } else if (name == "outline" && attribute == "_note") {
      outline.note = value;
    } else {
      return r.Fail("the attribute " + std::string(attribute));
    }
    rest.remove_prefix(close + 1);
  }
  if (name == "outline") r.outlines.push_back(outline);
  if (!empty) r.open.push_back(name);
  r.inTitle = name == "title" && !empty;
  r.at = end + 1;
  return true;
}

bool ReadText(Reader& r) {
  const std::size_t end = r.doc.find('<', r.at);
  const std::string_view raw = r.doc.substr(r.at, end == std::string_view::npos ? std::string_view::npos : end - r.at);
  std::string text;
  if (!Decode(raw, text)) return r.Fail("an unknown reference");
  if (r.inTitle) r.title += text;
  else if (text.find_first_not_of("\n") != std::string::npos) return r.Fail("text outside the title");
  r.at += raw.size();
  return true;
}

Reader Read(std::string_view document) {
  Reader r;
  r.doc = document;
  constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!ValidUtf8(document)) {
    r.Fail("not UTF-8, or a control character");
    return r;
  }
  if (document.substr(0, kDeclaration.size()) != kDeclaration) {
    r.Fail("no XML declaration");
    return r;
  }
  r.at = kDeclaration.size();
  bool rootClosed = false;
  while (r.at < document.size() && r.problem.empty()) {
    if (rootClosed && document.substr(r.at) != "\n") {
      r.Fail("something after </opml>");
      break;
    }
    if (document[r.at] == '<' ? !ReadTag(r) : !ReadText(r)) break;
    rootClosed = r.open.empty();
  }
  if (r.problem.empty() && !rootClosed) r.Fail("an element left open");
  if (r.problem.empty() && r.outlines.empty()) r.Fail("a body without an outline");
  return r;
}

}  // namespace

std::string OpmlProblem(std::string_view document) { return Read(document).problem; }

std::vector<OpmlOutline> ReadOpml(std::string_view document, std::string* title) {
  Reader r = Read(document);
  if (title) *title = r.title;
  return r.outlines;
}
