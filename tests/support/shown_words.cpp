// Splits a PDF's words and wpd2text's text into main text and footnotes,
// drops footnote numbers, and compares two word lists as a reader sees them.
#include "support/shown_words.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

namespace {

const std::string kHardSpace = "\xC2\xA0";
const std::string kSoftHyphen = "\xC2\xAD";

// A raised word is this much smaller than most words of its page.
constexpr double kRaisedShare = 0.8;
// Words closer than this, in points, are one word split by a font change.
constexpr double kTouching = 0.5;
// Tops closer than this, in points, are level: a superscript's top is its
// line's; a subscript's is a few points lower.
constexpr double kLevel = 1.5;

std::string WithoutSoftHyphens(std::string word) {
  for (std::size_t at; (at = word.find(kSoftHyphen)) != std::string::npos;) word.erase(at, kSoftHyphen.size());
  return word;
}

// Blanks and hard spaces part words.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  auto end = [&] {
    word = WithoutSoftHyphens(word);
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, kHardSpace.size(), kHardSpace) == 0) {
      end();
      ++i;
    } else if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      end();
    } else {
      word += line[i];
    }
  }
  end();
  return words;
}

// I. A. 1. a. (1) (a) i) a) (i): letters or digits of one kind, a full stop
// or a closing bracket, and an opening bracket only with a closing one.
bool HasLabelForm(const std::string& word) {
  if (word.size() < 2) return false;
  const bool bracketed = word.front() == '(';
  const char close = word.back();
  if (bracketed ? close != ')' : close != '.' && close != ')') return false;
  const std::string inner = word.substr(bracketed ? 1 : 0, word.size() - (bracketed ? 2 : 1));
  if (inner.empty()) return false;
  auto all = [&](int (*is)(int)) {
    return std::all_of(inner.begin(), inner.end(), [&](char c) { return is(static_cast<unsigned char>(c)) != 0; });
  };
  return all(isdigit) || all(isupper) || all(islower);
}

// The height of most words on each word's page: a raised word is smaller.
std::vector<double> PageHeights(const std::vector<PdfWord>& words) {
  std::vector<double> heights(words.size(), 0);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= words.size(); ++i) {
    if (i < words.size() && words[i].page == words[start].page) continue;
    std::vector<double> page;
    for (std::size_t k = start; k < i; ++k) page.push_back(words[k].yMax - words[k].yMin);
    std::nth_element(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(page.size() / 2), page.end());
    std::fill(heights.begin() + static_cast<std::ptrdiff_t>(start), heights.begin() + static_cast<std::ptrdiff_t>(i),
              page.empty() ? 0 : page[page.size() / 2]);
    start = i;
  }
  return heights;
}

// Smaller than most words, with its top level with a full-sized word beside
// it: a superscript or a footnote's citation, not a subscript.
bool Raised(const std::vector<PdfWord>& words, const std::vector<double>& pageHeights, std::size_t i) {
  const PdfWord& w = words[i];
  auto small = [&](std::size_t k) { return words[k].yMax - words[k].yMin < kRaisedShare * pageHeights[k]; };
  if (!small(i)) return false;
  for (std::size_t k : {i - 1, i + 1}) {
    if (k >= words.size() || words[k].page != w.page || small(k)) continue;
    if (std::abs(words[k].yMin - w.yMin) < kLevel) return true;
  }
  return false;
}

// The text of one flow, main text or footnotes, as it comes: a paragraph's
// end or a tab parts words like a blank, and a soft hyphen's word runs on
// into the paragraph's next word.
struct FlowText {
  std::string paragraph;
  std::vector<ShownWord> words;

  void EndParagraph() {
    for (std::size_t at; (at = paragraph.find(kSoftHyphen + " ")) != std::string::npos;) {
      std::size_t end = at + kSoftHyphen.size();
      while (end < paragraph.size() && paragraph[end] == ' ') ++end;
      paragraph.erase(at, end - at);
    }
    for (std::string& word : SplitWords(paragraph)) words.push_back({word});
    paragraph.clear();
  }
};

struct TwoFlows {
  FlowText text;
  FlowText notes;
  bool inNote = false;
  FlowText& Current() { return inNote ? notes : text; }
  ShownWords Words() {
    text.EndParagraph();
    notes.EndParagraph();
    return {text.words, notes.words};
  }
};

std::string DecodedXmlText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    const std::string entity = text.substr(i + 1, end - i - 1);
    i = end;
    if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "amp") out += '&';
    else if (entity == "quot") out += '"';
    else if (entity == "apos") out += '\'';
    else out += "&" + entity + ";";  // no other entity is expected: it shows as a difference
  }
  return out;
}

}  // namespace

ShownWords WordsOfContent(const std::string& contentXml) {
  TwoFlows flows;
  const std::size_t body = contentXml.find("<office:text>");
  bool inCitation = false;
  for (std::size_t at = body; at != std::string::npos && at < contentXml.size();) {
    if (contentXml[at] != '<') {
      const std::size_t next = contentXml.find('<', at);
      if (!inCitation) flows.Current().paragraph += DecodedXmlText(contentXml.substr(at, next - at));
      at = next;
      continue;
    }
    const std::size_t close = contentXml.find('>', at);
    const std::string tag = contentXml.substr(at + 1, close - at - 1);
    at = close + 1;
    const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
    auto is = [&](const char* n) { return name == n; };
    if (is("text:note-citation")) inCitation = true;
    else if (is("/text:note-citation")) inCitation = false;
    else if (is("text:note-body")) flows.inNote = true;
    else if (is("/text:note-body")) flows.inNote = false;
    else if (is("text:p") || is("/text:p") || is("text:h") || is("/text:h")) flows.Current().EndParagraph();
    else if (is("text:tab") || is("text:line-break")) flows.Current().paragraph += ' ';
    else if (is("text:s")) {
      const std::size_t count = tag.find("text:c=\"");
      flows.Current().paragraph += std::string(count == std::string::npos ? 1 : std::stoul(tag.substr(count + 8)), ' ');
    }
  }
  return flows.Words();
}

ShownWords WordsOfWpdRaw(const std::string& listing) {
  TwoFlows flows;
  std::istringstream lines(listing);
  const std::string insert = "insertText(text: ";
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    auto is = [&](const std::string& call) { return line.rfind(call, 0) == 0; };
    if (is(insert)) flows.Current().paragraph += line.substr(insert.size(), line.rfind(')') - insert.size());
    else if (is("insertSpace(") || is("insertTab(") || is("insertLineBreak(")) flows.Current().paragraph += ' ';
    else if (is("openParagraph(") || is("closeParagraph(")) flows.Current().EndParagraph();
    else if (is("openFootnote(")) flows.inNote = true;
    else if (is("closeFootnote(")) flows.inNote = false;
  }
  return flows.Words();
}

namespace {

std::string Context(const std::vector<ShownWord>& words, std::size_t at) {
  std::string s;
  const std::size_t from = at > 6 ? at - 6 : 0;
  for (std::size_t i = from; i < std::min(words.size(), at + 6); ++i) {
    s += (i == at ? "[" : "") + words[i].text + (i == at ? "] " : " ");
  }
  return s;
}

}  // namespace

ShownWords WordsOfPdf(const std::vector<PdfWord>& words) {
  ShownWords out;
  const std::vector<double> pageHeights = PageHeights(words);
  int cited = 0;
  int noted = 0;
  int page = 0;
  bool inNotes = false;
  // The right edge of the last word kept on this line, for a word that
  // touches it; a citation between them is passed over.
  double lastRight = -1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const PdfWord& w = words[i];
    if (w.page != page) {
      page = w.page;
      inNotes = false;
    }
    if (w.lineStart) lastRight = -1;
    const bool raised = Raised(words, pageHeights, i);
    const bool touches = lastRight >= 0 && w.xMin - lastRight < kTouching;
    if (!inNotes && raised && w.text == std::to_string(cited + 1)) {
      ++cited;
      if (touches) lastRight = w.xMax;
      continue;
    }
    if (w.lineStart && !raised && noted < cited && w.text == std::to_string(noted + 1)) {
      ++noted;
      inNotes = true;
      continue;
    }
    std::vector<ShownWord>& to = inNotes ? out.notes : out.text;
    const std::vector<std::string> parts = SplitWords(w.text);
    for (std::size_t p = 0; p < parts.size(); ++p) {
      if (p == 0 && touches && !to.empty()) {
        to.back().text += parts[p];
      } else {
        to.push_back({parts[p], false, w.lineStart && p == 0 && HasLabelForm(parts[p])});
      }
    }
    if (!parts.empty()) to.back().endsLine = i + 1 == words.size() || words[i + 1].lineStart;
    lastRight = w.xMax;
  }
  return out;
}

ShownWords WordsOfWpdText(const std::string& text) {
  ShownWords out;
  int cited = 0;
  int noted = 0;
  bool inNotes = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (inNotes) {
      // An empty footnote's number stands right before the next one's.
      bool marked = false;
      for (std::string mark; noted < cited && line.rfind(mark = "[" + std::to_string(noted + 1) + "] ", 0) == 0;) {
        ++noted;
        line.erase(0, mark.size());
        marked = true;
      }
      if (!marked && line.empty() && noted == cited) {
        inNotes = false;
        continue;
      }
      for (std::string& word : SplitWords(line)) out.notes.push_back({word});
      continue;
    }
    for (std::size_t at; (at = line.find("[" + std::to_string(cited + 1) + "]")) != std::string::npos;) {
      line.erase(at, std::to_string(cited + 1).size() + 2);
      ++cited;
    }
    if (line.empty() && noted < cited) {
      inNotes = true;
      continue;
    }
    for (std::string& word : SplitWords(line)) out.text.push_back({word});
  }
  return out;
}

std::string WordDifference(const std::vector<ShownWord>& rendered, const std::vector<ShownWord>& read) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < rendered.size()) {
    if (j < read.size()) {
      const std::string& want = read[j].text;
      std::string got = rendered[i].text;
      std::size_t k = i;
      while (got != want && rendered[k].endsLine && k + 1 < rendered.size()) {
        const std::string& next = rendered[k + 1].text;
        if (want.rfind(got + next, 0) == 0) {
          got += next;
        } else if (!got.empty() && got.back() == '-' && want.rfind(got.substr(0, got.size() - 1) + next, 0) == 0) {
          got = got.substr(0, got.size() - 1) + next;
        } else {
          break;
        }
        ++k;
      }
      if (got == want) {
        i = k + 1;
        ++j;
        continue;
      }
    }
    if (rendered[i].label) {
      ++i;
      continue;
    }
    return "rendered: " + Context(rendered, i) + "\nread:     " + Context(read, j);
  }
  if (j < read.size()) return "rendered ends; read: " + Context(read, j);
  return "";
}
