// A small tokenizer of ZIRNO's pages for the checks and the words.
#include "support/html_reader.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Splits a page into tokens, then walks them to check the markup or to collect text. Tokenizing
// does not stop at a bad tag or reference: it notes the problem in the token and goes on. Only
// PageProblem looks at these notes, so the words and element texts are dependable just for a page
// that it accepts. The check and the word reader each keep a stack of open elements, on which void
// elements are never put.
const std::set<std::string, std::less<>> kVoidElements = {"br", "meta", "hr", "img", "link", "wbr"};
// Parts of a line: they neither open a block nor part words.
const std::set<std::string, std::less<>> kInlineElements = {"u", "b", "sup", "sub", "span", "a"};
// Keys stand without the ampersand and the semicolon. Numeric references are not in the table, so
// they count as unknown.
const std::map<std::string, std::string, std::less<>> kReferences = {
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"nbsp", "\xC2\xA0"}, {"shy", "\xC2\xAD"}};

// For a document type, name is what follows "!DOCTYPE ". An empty problem means the token was read
// without complaint.
struct Token {
  enum Kind { Text, Open, Close, Doctype } kind = Text;
  std::string name;  // a tag's name, or the text with references decoded
  std::map<std::string, std::string> attributes;
  std::string problem;
};

// Stops at the first unknown reference and returns what was decoded so far. In "a&amp;b" the
// ampersand is at 1 and the semicolon at 5, so the key is the three characters from 2, and the
// loop goes on after the semicolon. Without a semicolon the key is empty, which the table lacks,
// so that is a problem too.
std::string Decoded(std::string_view text, std::string& problem) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    const auto ref = kReferences.find(end == std::string_view::npos ? "" : text.substr(i + 1, end - i - 1));
    if (ref == kReferences.end()) {
      problem = "unknown character reference at " + std::string(text.substr(i, 12));
      return out;
    }
    out += ref->second;
    i = end;
  }
  return out;
}

// Reads the tag that begins at `at`; moves `at` past it.
Token ReadTag(std::string_view page, std::size_t& at) {
  Token t;
  const std::size_t end = page.find('>', at);
  if (end == std::string_view::npos) {
    t.problem = "a tag never ends";
    // Moving to the end of the page makes this the last token.
    at = page.size();
    return t;
  }
  std::string_view inside = page.substr(at + 1, end - at - 1);
  at = end + 1;
  if (inside.rfind("!DOCTYPE ", 0) == 0) {
    t.kind = Token::Doctype;
    t.name = inside.substr(9);
    return t;
  }
  t.kind = inside.front() == '/' ? Token::Close : Token::Open;
  if (t.kind == Token::Close) inside.remove_prefix(1);
  std::size_t i = inside.find(' ');
  t.name = inside.substr(0, i);
  // Here i stands on the blank before an attribute. In a href="x" it is 1, eq is 6 and close is 9,
  // which gives the name from 2 to 5 and the value at 8. A tag without a blank has no attributes
  // and skips the loop.
  while (i != std::string_view::npos && i < inside.size()) {
    const std::size_t eq = inside.find("=\"", i);
    const std::size_t close = eq == std::string_view::npos ? eq : inside.find('"', eq + 2);
    if (close == std::string_view::npos) {
      t.problem = "an attribute without a quoted value in <" + std::string(inside) + ">";
      break;
    }
    t.attributes[std::string(inside.substr(i + 1, eq - i - 1))] = Decoded(inside.substr(eq + 2, close - eq - 2), t.problem);
    i = close + 1;
    if (i < inside.size() && inside[i] != ' ') t.problem = "attributes run together in <" + std::string(inside) + ">";
  }
  return t;
}

// The page as tokens; raw text (a style sheet) is one text token.
std::vector<Token> Tokens(std::string_view page) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < page.size()) {
    if (page[at] == '<') {
      tokens.push_back(ReadTag(page, at));
      if (tokens.back().kind == Token::Open && tokens.back().name == "style") {
        // A style sheet is taken as it stands, since its characters are not markup or references.
        // The closing tag is left for the next round, so the element still closes in the usual
        // way.
        const std::size_t end = page.find("</style>", at);
        tokens.push_back({Token::Text, std::string(page.substr(at, end - at)), {}, ""});
        at = end == std::string_view::npos ? page.size() : end;
      }
      continue;
    }
    const std::size_t end = std::min(page.find('<', at), page.size());
    Token t;
    t.name = Decoded(page.substr(at, end - at), t.problem);
    tokens.push_back(t);
    at = end;
  }
  return tokens;
}

// The high bits of the first byte give the length of a character, and each further byte must begin
// with the bits 10. 0xC3, for example, shifted right by 5 is 6, so two bytes are expected. Tab and
// newline are the only control characters let through below 0x20, so a carriage return fails.
bool ValidUtf8WithoutControls(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 && c != '\t' && c != '\n') return false;
    if (c == 0x7F) return false;
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// For a hard space, i is the first of its two bytes; the caller has to step over the second.
bool Blank(const std::string& s, std::size_t i) {
  return s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s.compare(i, 2, "\xC2\xA0") == 0;
}

// The word being built outlives a text token, so a word that is partly underlined stays whole.
// wordIsLabel is fixed at the word's first byte, while label follows the text being read.
struct WordState {
  ShownWords words;
  std::string word;
  bool label = false;
  bool inNotes = false;
  bool wordIsLabel = false;
};

// Drops the soft hyphens from the word before storing it. A word with nothing else in it is not
// stored.
void EndWord(WordState& s) {
  std::string w;
  for (std::size_t i = 0; i < s.word.size(); ++i) {
    if (s.word.compare(i, 2, "\xC2\xAD") == 0) ++i;
    else w += s.word[i];
  }
  if (!w.empty()) (s.inNotes ? s.words.notes : s.words.text).push_back({w, false, s.wordIsLabel});
  s.word.clear();
  s.wordIsLabel = false;
}

// Several block edges in a row do no harm: with no new word between them, the same last word is
// marked again.
void EndLine(WordState& s) {
  EndWord(s);
  std::vector<ShownWord>& to = s.inNotes ? s.words.notes : s.words.text;
  if (!to.empty()) to.back().endsLine = true;
}

bool EndsInSoftHyphen(const std::string& word) {
  return word.size() >= 2 && word.compare(word.size() - 2, 2, "\xC2\xAD") == 0;
}

void AddText(WordState& s, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Blank(text, i)) {
      // A hard space parts words even after a soft hyphen.
      const bool hard = text.compare(i, 2, "\xC2\xA0") == 0;
      // After a soft hyphen, blanks and newlines are passed over and the word goes on, so a word
      // divided over two source lines comes out as one.
      if (hard || !EndsInSoftHyphen(s.word)) EndWord(s);
      if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n') ++i;
      continue;
    }
    if (s.word.empty()) s.wordIsLabel = s.label;
    s.word += text[i];
  }
}

}  // namespace

// Returns the first problem met in page order, though the encoding is checked before anything
// else.
std::string PageProblem(std::string_view page) {
  if (!ValidUtf8WithoutControls(page)) return "the page is not UTF-8 without control characters";
  const std::vector<Token> tokens = Tokens(page);
  if (tokens.empty() || tokens[0].kind != Token::Doctype || tokens[0].name != "html") return "no <!DOCTYPE html> first";
  std::vector<std::string> open;
  bool ended = false;
  std::set<std::string> ids;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (!t.problem.empty()) return t.problem;
    if (ended && !(t.kind == Token::Text && t.name.find_first_not_of('\n') == std::string::npos))
      return "something after </html>";
    if (t.kind == Token::Doctype) return "a second document type";
    if (t.kind == Token::Open) {
      if (open.empty() && t.name != "html") return "<" + t.name + "> outside <html>";
      if (t.attributes.count("id") && !ids.insert(t.attributes.at("id")).second) return "id " + t.attributes.at("id") + " twice";
      // As a void element is not put on the stack, a closing tag for one is reported as closing
      // the wrong element.
      if (!kVoidElements.count(t.name)) open.push_back(t.name);
    } else if (t.kind == Token::Close) {
      if (open.empty() || open.back() != t.name)
        return "</" + t.name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
      open.pop_back();
      // Only html may open on an empty stack, so the stack empties again just when html closes.
      ended = open.empty();
    } else if (open.empty() && t.name.find_first_not_of('\n') != std::string::npos) {
      return "text outside <html>";
    }
  }
  if (!ended) return "the page ends with <" + (open.empty() ? std::string("html") : open.back()) + "> open";
  // These are searched for as exact text, so a head or body tag with attributes counts as absent.
  for (const char* part : {"<head>", "<body>", "<meta charset=\"utf-8\">", "<title>"})
    if (page.find(part) == std::string_view::npos) return std::string("no ") + part;
  return "";
}

ShownWords PageWords(std::string_view page) {
  WordState s;
  int skipped = 0;  // inside the head, a mark or a link back
  int labels = 0;
  std::vector<std::string> open;
  for (const Token& t : Tokens(page)) {
    if (t.kind == Token::Open && !kVoidElements.count(t.name)) open.push_back(t.name);
    const bool blockEdge = (t.kind == Token::Open || t.kind == Token::Close) && !kInlineElements.count(t.name);
    // This must come before the footer switches to the notes, so that the last word of the main
    // part gets its line end there.
    if (blockEdge) EndLine(s);
    if (t.kind == Token::Open) {
      const auto href = t.attributes.find("href");
      const auto cls = t.attributes.find("class");
      const bool note = href != t.attributes.end() && (href->second.rfind("#n", 0) == 0 || href->second.rfind("#m", 0) == 0);
      if (t.name == "head" || note) ++skipped;
      if (t.name == "span" && cls != t.attributes.end() && cls->second == "n") ++labels;
      if (t.name == "footer") s.inNotes = true;
      if (kVoidElements.count(t.name)) continue;
    } else if (t.kind == Token::Close && !open.empty()) {
      const std::string name = open.back();
      open.pop_back();
      // An ordinary link did not raise the count, so its end must not lower it below 0.
      if (name == "head" || (name == "a" && skipped > 0)) --skipped;
      if (name == "span" && labels > 0) {
        // Keeps a label apart from heading text that follows it without a blank.
        EndWord(s);
        --labels;
      }
    } else if (t.kind == Token::Text && skipped == 0) {
      s.label = labels > 0;
      AddText(s, t.name);
    }
  }
  EndLine(s);
  return s.words;
}

// Counts nested elements of the same tag, so the text ends at the close that matches the first
// opening. Text in other elements inside it is included.
std::string ElementText(std::string_view page, std::string_view tag) {
  std::string text;
  int depth = 0;
  for (const Token& t : Tokens(page)) {
    if (t.kind == Token::Open && t.name == tag) ++depth;
    else if (t.kind == Token::Close && t.name == tag && depth > 0 && --depth == 0) return text;
    else if (t.kind == Token::Text && depth > 0) text += t.name;
  }
  return text;
}
