// Thousands of outlines made of random pieces, with random settings and each
// format: every run ends with DONE or with one of the stops, every finished
// WordPerfect document is a well-formed sequence of codes, every page is
// whole, and a sample of pages and packages opens in independent readers
// with the words of the 5.0 document of the same outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/conversion_harness.h"
#include "support/document_structure.h"
#include "support/html_reader.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shown_words.h"
#include "support/wpd_reader.h"

namespace {

// A word longer than a line part: it is cut with no blank to cut at.
const std::string kLongWord(300, 'w');

const char* const kPieces[] = {
    "word ", "Word. ", "well-known ", "a - b ", "--", "-", "@-", "\x01", "\xF4", "\xF5", "\x9D", "\x9C",
    "\xBE", "\xBF", "\xE8", "\xE3", "\xF6", "\xF7", "\xFA", "\x15", "\x14", "\x82", "\xC3", "\xA0", "\xE2",
    "\xFF", "\x94", "\x95", "@**", "\\", "@** note\\ ", "\t", "  ", "@", "\x0E", "\x80", kLongWord.c_str()};

const char* const kLineStarts[] = {"", "", "", "", " ", "     ", "@L2", "@R", "@E", "@S1", "@S2", "@S3", "@x"};

void AddPieces(std::mt19937& rng, std::string& line, int most) {
  const int pieces = std::uniform_int_distribution<int>(0, most)(rng);
  for (int i = 0; i < pieces; ++i) line += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng)];
}

// Blanks after the level: the outline program writes two, a title three,
// and hand-written outlines fewer or more.
std::string RandomHeadingStart(std::mt19937& rng, int level) {
  return ".HEAD " + std::to_string(level) + std::string(std::uniform_int_distribution<size_t>(0, 4)(rng), ' ');
}

std::string RandomLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  const int k = kind(rng);
  if (k == 0) return "";
  if (k == 1) return RandomHeadingStart(rng, std::uniform_int_distribution<int>(0, 9)(rng)) + "Heading";
  std::string line = kLineStarts[std::uniform_int_distribution<size_t>(0, std::size(kLineStarts) - 1)(rng)];
  AddPieces(rng, line, k == 9 ? 120 : 12);
  return line;
}

// A first heading, or a title line of any pieces, footnotes and long words
// among them.
std::string RandomFirstLine(std::mt19937& rng) {
  if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) return ".HEAD 1  First heading";
  std::string line = RandomHeadingStart(rng, 0);
  AddPieces(rng, line, 12);
  return line;
}

void RandomSettings(std::mt19937& rng, ConversionSettings& s) {
  auto flip = [&] { return std::uniform_int_distribution<int>(0, 1)(rng) == 1; };
  const std::uint8_t unders[][2] = {{0xF4, 0xF5}, {0xC3, 0xC4}, {'-', '@'}, {0x01, 0x0E}, {0x82, 'x'}};
  const auto& u = unders[std::uniform_int_distribution<int>(0, 4)(rng)];
  s.UnderlineOnFlag = u[0];
  s.UnderlineOffFlag = u[1];
  s.Version = flip() ? WpVersion::Wp50 : WpVersion::Wp42;
  s.Title = flip() ? TitleChoice::Title : flip() ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.CenterTitle = flip();
  s.HeadingsIndented = flip();
  s.TextIndented[0] = flip();
  s.ProtectHeadings[0] = flip();
  s.TextSpacing[0] = flip() ? 2 : 1;
  s.HeadingSpacing = flip() ? 2 : 1;
  s.Numbering = flip() ? NumberingMode::Fixed : NumberingMode::Automatic;
}

// The pieces without the tab byte, which 4.2 writes as its own tab code
// and 5.0 as a byte that its readers do not show.
std::string WithoutTabs(std::string line) {
  for (char& c : line)
    if (c == '\t') c = ' ';
  return line;
}

// For the readers, each line that is not empty also ends in a word of its
// own: a word broken at a soft hyphen at a line's end goes on whole in a
// package and a page, while wpd2text shows a break there.
std::string ForReaders(std::string line) {
  line = WithoutTabs(line);
  if (!line.empty()) line += " z";
  return line;
}

std::string RandomOutline(std::mt19937& rng, bool forReaders = false) {
  const auto shape = [&](std::string line) { return forReaders ? ForReaders(line) : line; };
  std::string in = shape(RandomFirstLine(rng)) + "\r\n";
  const int lines = std::uniform_int_distribution<int>(0, 40)(rng);
  for (int i = 0; i < lines; ++i) in += shape(RandomLine(rng)) + (i % 7 == 3 ? "\n" : "\r\n");
  return in;
}

// Empty when the finished document is well formed for its format. A package
// is read whole by the sampled test below; here its zip frame is checked.
std::string DocumentProblem(DocumentFormat format, const std::string& document) {
  switch (format) {
    case DocumentFormat::Wp42: return CheckWp42Body(document);
    case DocumentFormat::Wp5: return CheckWp5Body(std::string_view(document).substr(66));
    case DocumentFormat::Html: return PageProblem(document);
    case DocumentFormat::Odt: break;
  }
  const bool framed = document.rfind("PK\x03\x04", 0) == 0 && document.find("PK\x05\x06") != std::string::npos;
  return framed ? "" : "no zip frame";
}

const DocumentFormat kFormats[] = {DocumentFormat::Wp42, DocumentFormat::Wp5, DocumentFormat::Odt, DocumentFormat::Html};
const char* const kFormatNames[] = {"4.2", "5.0", "ODT", "HTML"};

TEST(RandomOutlines, EndNormallyOrStopAndWriteWellFormedDocuments) {
  std::mt19937 rng(20261222);
  int finished = 0;
  for (int run = 0; run < 4000; ++run) {
    const std::string in = RandomOutline(rng);
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    std::size_t f = static_cast<std::size_t>(run % 4);
    if (!CanWrite(kFormats[f])) f = 1;
    ConversionResult r = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; }, kFormats[f]);
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << "run " << run << ": " << r.console;
    if (r.exitCode != 0) continue;
    ++finished;
    ASSERT_EQ(DocumentProblem(kFormats[f], r.document), "") << "run " << run << " (" << kFormatNames[f] << ") of\n"
                                                            << Hex(in) << "\ngives\n" << Hex(r.document);
  }
  EXPECT_GT(finished, 1000);
}

// The words a reader sees in each document of one outline, the 5.0 one read
// by wpd2text; the package is opened by unzip and xmllint.
struct ReadWords {
  ShownWords wp5;
  ShownWords page;
  ShownWords package;
  std::string problem;
};

ReadWords WordsOfEveryFormat(const std::string& in, const ConversionSettings& chosen, bool& finished) {
  ReadWords words;
  const auto settings = [&](ConversionSettings& s) { s = chosen; };
  const ConversionResult wp5 = ConvertInMemory(in, settings, DocumentFormat::Wp5);
  const ConversionResult page = ConvertInMemory(in, settings, DocumentFormat::Html);
  finished = wp5.exitCode == 0;
  if (page.exitCode != wp5.exitCode) words.problem = "the page ends otherwise than the 5.0 document";
  if (!finished || !words.problem.empty()) return words;
  TempDir dir;
  WriteFile(dir / "out.wp5", wp5.document);
  words.wp5 = WordsOfWpdText(RunWpdTool("wpd2text", dir / "out.wp5").out);
  words.page = PageWords(page.document);
  words.problem = PageProblem(page.document);
  if (!CanWrite(DocumentFormat::Odt) || !words.problem.empty()) return words;
  WriteFile(dir / "out.odt", ConvertInMemory(in, settings, DocumentFormat::Odt).document);
  const std::string content = PackagePart(dir / "out.odt", "content.xml");
  if (RunTool({"unzip", "-tq", dir / "out.odt"}).exitCode != 0) words.problem = "unzip finds the package damaged";
  else if (!WellFormedXml(content)) words.problem = "content.xml is not well formed";
  words.package = WordsOfContentXml(content);
  return words;
}

// Every word of a document, footnotes included, heading labels left out, in
// sorted order: the readers put a footnote in different places, and one
// that holds a heading or several paragraphs leaves wpd2text no sure sign of
// its end; the examples and the golden outlines compare the words in order.
std::string AllWords(const ShownWords& words) {
  std::vector<std::string> all;
  for (const std::vector<ShownWord>* flow : {&words.text, &words.notes})
    for (const ShownWord& w : *flow)
      if (!w.label) all.push_back(w.text);
  std::sort(all.begin(), all.end());
  std::string joined;
  for (const std::string& w : all) joined += w + "\n";
  return joined;
}

// A sample, since each outline starts the readers as processes.
TEST(RandomOutlines, PagesAndPackagesOpenWithTheWordsOfThe5Document) {
  std::mt19937 rng(20261225);
  int compared = 0;
  for (int run = 0; run < 150; ++run) {
    const std::string in = RandomOutline(rng, true);
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    bool finished = false;
    const ReadWords words = WordsOfEveryFormat(in, chosen, finished);
    ASSERT_EQ(words.problem, "") << "run " << run << " of\n" << Hex(in);
    if (!finished) continue;
    ++compared;
    const std::string wp5 = AllWords(words.wp5);
    EXPECT_EQ(AllWords(words.page), wp5) << "page, run " << run << " of\n" << Hex(in);
    if (CanWrite(DocumentFormat::Odt)) {
      EXPECT_EQ(AllWords(words.package), wp5) << "package, run " << run << " of\n" << Hex(in);
    }
  }
  EXPECT_GT(compared, 50);
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + "\n";
  return out;
}

// One outline gives the same paragraphs, footnotes and paragraph codes in
// both versions; they differ only in how each writes them.
TEST(RandomOutlines, BothVersionsHaveTheSameParagraphStructure) {
  std::mt19937 rng(20261223);
  int compared = 0;
  for (int run = 0; run < 4000; ++run) {
    std::string in = WithoutTabs(RandomFirstLine(rng)) + "\r\n";
    const int lines = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < lines; ++i) in += WithoutTabs(RandomLine(rng)) + "\r\n";
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    chosen.Version = WpVersion::Wp42;
    ConversionResult wp42 = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    chosen.Version = WpVersion::Wp50;
    ConversionResult wp5 = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    // 4.2 numbers six levels, 5.0 eight: only outlines both take compare.
    if (wp42.exitCode != 0 || wp5.exitCode != 0) continue;
    ++compared;
    ASSERT_EQ(Joined(ParagraphStructure42(wp42.document)), Joined(ParagraphStructure5(wp5.document.substr(66))))
        << "run " << run << " of\n" << Hex(in);
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
