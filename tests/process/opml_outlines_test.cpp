// Outlines converted to OPML by the program as a process, read as an
// outliner reads them: xmllint finds each well formed, the elements nest as
// the headings' levels do (a skipped level nests under the heading above),
// pandoc reads every heading at its depth and the words the outline holds,
// and those are the words of the same outline's page. Some are compared
// byte for byte with golden files that were checked once by hand
// (tests/golden/NAME.opml).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cctype>
#include <string>
#include <vector>

#include "support/conversion_harness.h"
#include "support/html_reader.h"
#include "support/missing_tool.h"
#include "support/opml_reader.h"
#include "support/process_runner.h"

namespace {

const std::string kSource = std::string(ZIRNO_SOURCE_DIR) + "/";

struct OpmlCase {
  const char* name;
  const char* outline;  // under the source folder
  std::vector<std::string> options;
  bool golden;  // tests/golden/NAME.opml holds its outline
};

void PrintTo(const OpmlCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kPageLayout = {"--title=yes", "--center-title", "--indent-headings",
                                              "--indent-text", "--text-spacing=1", "--protect-headings"};

const OpmlCase kCases[] = {
    {"page", "tests/golden/page.txt", kPageLayout, true},
    {"footnotes", "tests/golden/footnotes.txt", {"--title=no", "--indent-headings"}, true},
    {"skipped", "tests/golden/skipped_levels.txt", {}, true},
    {"utf8", "tests/golden/utf8_outline.txt", {"--title=yes", "--center-title"}, true},
    {"characters", "tests/golden/characters.txt", {"--title=no", "--underline=\\30,\\31"}, false},
    {"long_words", "tests/golden/long_words.txt", {}, false},
    {"levels", "tests/golden/levels.txt", {}, false},
    {"guide", "examples/guide.txt", {"--config=" + kSource + "examples/guide.cnf"}, false},
    {"lecture", "examples/lecture.txt", {"--config=" + kSource + "examples/lecture.cnf"}, false},
    {"marks", "examples/marks.txt", {"--config=" + kSource + "examples/marks.cnf"}, false},
    {"memo", "examples/memo.txt", {"--config=" + kSource + "examples/memo.cnf"}, false},
    {"report", "examples/report.txt", {"--config=" + kSource + "examples/report.cnf"}, false},
};

// Converts the case's outline, as outline.txt in dir, to outline.FORMAT.
ProcessResult Convert(const OpmlCase& c, const std::string& format, const TempDir& dir) {
  WriteFile(dir / "outline.txt", ReadFile(kSource + c.outline));
  std::vector<std::string> args = {"--quiet", "--to", format};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back("outline.txt");
  return RunZirno(args, "", {}, dir.path);
}

// Words as letters and digits, lower case, in order: punctuation, the
// blanks of any width and a reader's way with quotes and dashes aside.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto end = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // A soft hyphen joins its word, as a reader shows it.
    if (c == 0xC2 && next == 0xAD) {
      ++i;
      continue;
    }
    const bool punctuation = (c == 0xC2 && next == 0xA0) ||
                             (c == 0xE2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0x80);
    if (punctuation) {
      end();
      i += c == 0xC2 ? 1 : 2;
    } else if (c >= 0x80 || std::isalnum(c)) {
      word += static_cast<char>(std::tolower(c));
    } else {
      end();
    }
  }
  end();
  std::sort(words.begin(), words.end());
  return words;
}

// The words one side has more often than the other; empty when they agree.
std::string Unmatched(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> onlyA, onlyB;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
  if (onlyA.empty() && onlyB.empty()) return "";
  std::string text = "only in the first:";
  for (const std::string& w : onlyA) text += " " + w;
  text += "; only in the second:";
  for (const std::string& w : onlyB) text += " " + w;
  return text;
}

// Text without its note marks, "[12]".
std::string WithoutMarks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = i + 1;
    while (text[i] == '[' && end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end > i + 1 && end < text.size() && text[end] == ']') {
      out += ' ';
      i = end;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A heading's text without its label: "IV.", "(b)", "i)".
std::string_view WithoutLabel(std::string_view text) {
  const std::size_t blank = text.find(' ');
  const std::string_view first = text.substr(0, blank);
  if (first.empty() || first.size() > 6 || (first.back() != '.' && first.back() != ')')) return text;
  for (char c : first)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '(' && c != ')' && c != '.') return text;
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// The outline's words without its labels and note marks, as a page shows them.
std::string OutlineWords(const std::vector<OpmlOutline>& outlines) {
  std::string all;
  for (const OpmlOutline& o : outlines) all += WithoutMarks(WithoutLabel(o.text)) + " " + WithoutMarks(o.note) + " ";
  return all;
}

// The level of each header that pandoc's native output holds, in order.
std::vector<int> HeaderLevels(std::string_view native) {
  std::vector<int> levels;
  constexpr std::string_view kHeader = "Header";
  for (std::size_t at = native.find(kHeader); at != std::string_view::npos; at = native.find(kHeader, at + 1)) {
    std::size_t digits = at + kHeader.size();
    while (digits < native.size() && std::isspace(static_cast<unsigned char>(native[digits]))) ++digits;
    int level = 0;
    while (digits < native.size() && std::isdigit(static_cast<unsigned char>(native[digits])))
      level = level * 10 + (native[digits++] - '0');
    if (level > 0) levels.push_back(level);
  }
  return levels;
}

std::string PageWordsText(std::string_view page) {
  const ShownWords shown = PageWords(page);
  std::string all;
  for (const auto* part : {&shown.text, &shown.notes})
    for (const ShownWord& w : *part)
      if (!w.label) all += w.text + " ";
  return all;
}

class OpmlOutlines : public testing::TestWithParam<OpmlCase> {};

TEST_P(OpmlOutlines, AreWellFormedNestedByLevelAndHoldThePagesWords) {
  const OpmlCase& c = GetParam();
  TempDir dir;
  const ProcessResult run = Convert(c, "opml", dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string document = ReadFile(dir / "outline.opml");
  ASSERT_EQ(OpmlProblem(document), "");
  if (const std::string missing = MissingToolMessage("xmllint"); !missing.empty()) {
    FAIL() << missing;
  }
  const ProcessResult lint = RunTool({"xmllint", "--noout", dir / "outline.opml"});
  EXPECT_EQ(lint.exitCode, 0) << lint.out;

  // Depths step down by one at most, as headings may skip levels only downwards.
  const std::vector<OpmlOutline> outlines = ReadOpml(document);
  for (std::size_t i = 1; i < outlines.size(); ++i)
    EXPECT_LE(outlines[i].depth, outlines[i - 1].depth + 1) << outlines[i].text;

  ASSERT_EQ(Convert(c, "html", dir).exitCode, 0);
  EXPECT_EQ(Unmatched(Words(OutlineWords(outlines)), Words(PageWordsText(ReadFile(dir / "outline.htm")))), "");
  if (c.golden) {
    EXPECT_EQ(Difference(document, ReadFile(kSource + "tests/golden/" + c.name + ".opml")), "");
  }
}

// pandoc reads "text" as HTML and "_note" as Markdown, so only words compare.
TEST_P(OpmlOutlines, PandocReadsEveryHeadingAtItsDepthAndTheSameWords) {
  const OpmlCase& c = GetParam();
  if (const std::string missing = MissingToolMessage("pandoc"); !missing.empty()) FAIL() << missing;
  TempDir dir;
  ASSERT_EQ(Convert(c, "opml", dir).exitCode, 0);
  const std::vector<OpmlOutline> outlines = ReadOpml(ReadFile(dir / "outline.opml"));
  const ProcessResult native = RunTool({"pandoc", "-f", "opml", "-t", "native", dir / "outline.opml"});
  ASSERT_EQ(native.exitCode, 0) << native.out;
  std::vector<int> depths;
  for (const OpmlOutline& o : outlines) depths.push_back(o.depth);
  EXPECT_EQ(HeaderLevels(native.out), depths);

  const ProcessResult plain = RunTool({"pandoc", "-f", "opml", "-t", "plain", "--wrap=none", dir / "outline.opml"});
  ASSERT_EQ(plain.exitCode, 0);
  std::string all;
  for (const OpmlOutline& o : outlines) all += o.text + " " + o.note + " ";
  EXPECT_EQ(Unmatched(Words(plain.out), Words(all)), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, OpmlOutlines, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OpmlCase>& info) { return std::string(info.param.name); });

// A skipped level nests under the nearest heading above it, and text before
// the first heading stands in an outline named by the document.
TEST(OpmlNesting, FollowsTheHeadingsLessSkippedLevels) {
  TempDir dir;
  const OpmlCase c{"skipped", "tests/golden/skipped_levels.txt", {}, false};
  ASSERT_EQ(Convert(c, "opml", dir).exitCode, 0);
  std::string title;
  const std::vector<OpmlOutline> outlines = ReadOpml(ReadFile(dir / "outline.opml"), &title);
  std::vector<std::pair<int, std::string>> read;
  for (const OpmlOutline& o : outlines) read.emplace_back(o.depth, o.text);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Skipped levels"}, {1, "I. Top"}, {2, "1. Two down"}, {3, "a. Three Some text."}, {2, "A. Back up"},
      {1, "II. Second"},  {2, "(1) Deep at once Last words."}};
  EXPECT_EQ(read, expected);
  EXPECT_EQ(title, "Skipped levels");
  EXPECT_EQ(outlines[0].note, "Words before any heading.\n\nA second paragraph.");
}

}  // namespace
