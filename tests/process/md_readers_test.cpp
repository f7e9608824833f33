// Markdown documents through the program as a process, as cmark-gfm and
// pandoc read them: every heading down to "######" at its level, every
// footnote, and the same words in both; the golden documents byte for byte
// (checked once by hand, rewritten only on purpose by tests/golden/rewrite.sh);
// and the words of an outline full of Markdown's syntax read back as they
// stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "support/conversion_harness.h"
#include "support/missing_tool.h"
#include "support/process_runner.h"

namespace {

const std::string kSource = ZIRNO_SOURCE_DIR;

struct MdCase {
  std::string name;
  std::vector<std::string> options;
};

void PrintTo(const MdCase& c, std::ostream* os) { *os << c.name; }

std::vector<MdCase> ReadCases() {
  std::vector<MdCase> cases;
  std::ifstream list(kSource + "/tests/golden/markdown.txt");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    MdCase c;
    words >> c.name;
    for (std::string option; words >> option;)
      c.options.push_back(option.rfind("--config=", 0) == 0 ? "--config=" + kSource + "/" + option.substr(9) : option);
    cases.push_back(c);
  }
  return cases;
}

std::string OutlineOf(const MdCase& c) {
  const std::string golden = kSource + "/tests/golden/" + c.name + ".txt";
  return FileExists(golden) ? ReadFile(golden) : ReadFile(kSource + "/examples/" + c.name + ".txt");
}

// The document the program writes of the case's outline.
std::string Convert(const MdCase& c, const TempDir& dir) {
  WriteFile(dir / "in.txt", OutlineOf(c));
  std::vector<std::string> args = {"--to", "md", "in.txt", "-o", "out.md"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const ProcessResult r = RunZirno(args, "", {}, dir.path);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  return ReadFile(dir / "out.md");
}

std::string Read(const std::vector<std::string>& argv) {
  const ProcessResult r = RunTool(argv);
  EXPECT_EQ(r.exitCode, 0) << argv[0];
  return r.out;
}

// The number after each place where word stands, blanks between them
// skipped, when then follows it: "Header 2 " or "<h2>".
std::map<int, int> NumbersAfter(const std::string& text, const std::string& word, char then) {
  std::map<int, int> numbers;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    std::size_t i = at + word.size();
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == digits || i == text.size() || (then == ' ' ? !std::isspace(static_cast<unsigned char>(text[i])) : text[i] != then))
      continue;
    ++numbers[std::stoi(text.substr(digits, i - digits))];
  }
  return numbers;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The outline's headings by level as Markdown ranks them (one more than
// the .HEAD number, which the conversion keeps at 1 or more here).
std::map<int, int> OutlineHeadings(const std::string& outline) {
  std::map<int, int> ranks;
  for (const auto& [level, count] : NumbersAfter("\n" + outline, "\n.HEAD", ' '))
    if (level + 1 >= 2 && level + 1 <= 6) ranks[level + 1] += count;
  return ranks;
}

// A reader's headings by rank, the title's aside.
std::map<int, int> Headings(const std::string& text, const std::string& word, char then) {
  std::map<int, int> ranks = NumbersAfter(text, word, then);
  ranks.erase(1);
  return ranks;
}

// A reader's text as words, without its marks of footnotes ("[^1]", "[1]:").
std::vector<std::string> Words(const std::string& text) {
  std::string bare;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::size_t i = at + 1;
    if (text[at] == '[') {
      if (i < text.size() && text[i] == '^') ++i;
      const std::size_t digits = i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      if (i > digits && i < text.size() && text[i] == ']') {
        at = i + 1 < text.size() && text[i + 1] == ':' ? i + 1 : i;
        bare += ' ';
        continue;
      }
    }
    bare += text[at];
  }
  std::istringstream in(bare);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  std::sort(words.begin(), words.end());
  return words;
}

std::string Missing() {
  for (const char* tool : {"cmark-gfm", "pandoc"})
    if (std::string missing = MissingToolMessage(tool); !missing.empty()) return missing;
  return "";
}

class MdReaders : public testing::TestWithParam<MdCase> {};

TEST_P(MdReaders, FindEveryHeadingAndFootnoteAndTheSameWords) {
  if (const std::string missing = Missing(); !missing.empty()) FAIL() << missing;
  const MdCase& c = GetParam();
  TempDir dir;
  Convert(c, dir);
  const std::string md = dir / "out.md";
  const std::string outline = OutlineOf(c);
  const std::string cmark = Read({"cmark-gfm", "--extension", "footnotes", "-t", "html", md});
  const std::string native = Read({"pandoc", "-f", "gfm", "-t", "native", md});
  const std::map<int, int> expected = OutlineHeadings(outline);
  EXPECT_EQ(Headings(cmark, "<h", '>'), expected);
  EXPECT_EQ(Headings(native, "Header", ' '), expected);
  const int notes = Count(outline, "@**");
  EXPECT_EQ(Count(cmark, "<li id=\"fn-"), notes);
  EXPECT_EQ(Count(native, "Note\n") + Count(native, "Note ["), notes);
  const std::vector<std::string> cmarkWords = Words(Read({"cmark-gfm", "--extension", "footnotes", "-t", "plaintext", md}));
  EXPECT_FALSE(cmarkWords.empty());
  EXPECT_EQ(cmarkWords, Words(Read({"pandoc", "-f", "gfm", "-t", "plain", "--wrap=none", md})));
}

TEST_P(MdReaders, TheDocumentIsTheGoldenOne) {
  const MdCase& c = GetParam();
  TempDir dir;
  const std::string expected = ReadFile(kSource + "/tests/golden/" + c.name + ".md");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Difference(Convert(c, dir), expected), "");
}

INSTANTIATE_TEST_SUITE_P(Golden, MdReaders, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<MdCase>& info) { return info.param.name; });

// Each piece of Markdown's syntax in the outline reads back as it stands.
TEST(MdSyntax, EscapedCharactersReadBackAsTheyStand) {
  if (const std::string missing = Missing(); !missing.empty()) FAIL() << missing;
  TempDir dir;
  Convert({"md_escapes", {"--title=no"}}, dir);
  const std::string md = dir / "out.md";
  const std::string pandoc = Read({"pandoc", "-f", "gfm", "-t", "plain", "--wrap=none", md});
  const std::string cmark = Read({"cmark-gfm", "--extension", "footnotes", "-t", "plaintext", md});
  for (const char* words : {"Escapes # and *stars*", "1. not a list", "- not a list", "+ not one either",
                            "> not a quote", "===", "---", "12) tail", "a_b*c`d[e]f<g>h&i!j|k~l^m#n\\o",
                            "[^9]: a fake note, http://x.org and :smile:", "x(y)z", "spaced", "words, ab.",
                            ": a colon after it.", "trailing blanks"}) {
    EXPECT_NE(pandoc.find(words), std::string::npos) << words << " in\n" << pandoc;
    EXPECT_NE(cmark.find(words), std::string::npos) << words << " in\n" << cmark;
  }
}

}  // namespace
