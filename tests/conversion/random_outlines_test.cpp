// Thousands of outlines made of random pieces, with random settings, in
// every format: every run ends with DONE or with one of the stops, every
// finished WordPerfect document is a well-formed sequence of its codes, and
// every finished OpenDocument document and page opens and shows the words of
// the 5.0 document of the same outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string_view>
#include <vector>

#include "support/markdown_check.h"
#include "support/conversion_harness.h"
#include "support/document_structure.h"
#include "support/html_reader.h"
#include "support/opml_reader.h"
#include "support/odt_reader.h"
#include "support/package_frame.h"
#include "support/shown_words.h"
#include "text/cp437_unicode.h"
#include "text/utf8_cp437.h"
#include "writer/utf8.h"

namespace {

// A word longer than a line part: it is cut with no blank to cut at.
const std::string kLongWord(300, 'w');

const char* const kPieces[] = {
    "word ", "Word. ", "well-known ", "a - b ", "--", "-", "@-", "\x01", "\xF4", "\xF5", "\x9D", "\x9C",
    "\xBE", "\xBF", "\xE8", "\xE3", "\xF6", "\xF7", "\xFA", "\x15", "\x14", "\x82", "\xC3", "\xA0", "\xE2",
    "\xFF", "\x94", "\x95", "@**", "\\", "@** note\\ ", "\t", "  ", "@", "\x0E", "\x80", kLongWord.c_str(),
    "a<b>c ", "&amp; ", "\"q\" "};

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
  s.underlineOn = Cp437Character(u[0]);
  s.underlineOff = Cp437Character(u[1]);
  s.version = flip() ? WpVersion::Wp50 : WpVersion::Wp42;
  s.title = flip() ? TitleChoice::Title : flip() ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.centerTitle = flip();
  s.headingsIndented = flip();
  s.textIndented = flip();
  s.protectHeadings = flip();
  s.textSpacing = flip() ? 2 : 1;
  s.headingSpacing = flip() ? 2 : 1;
  s.numbering = flip() ? NumberingMode::Fixed : NumberingMode::Automatic;
}

// The pieces without the tab byte, which 4.2 writes as its own tab code and
// which the 5.0 document shows as nothing where a package or a page shows a
// tab.
std::string WithoutTabs(std::string line) {
  for (char& c : line)
    if (c == '\t') c = ' ';
  return line;
}

// Finished OpenDocument documents and pages, each beside the 5.0 document
// of its outline, checked together at the end: the tools run once for all.
struct ShownPairs {
  TempDir dir;
  std::map<std::string, std::string> outlines;  // by name
  std::map<std::string, std::string> pages;     // by name

  void Add(int run, const std::string& outline, const ConversionResult& shown, DocumentFormat format,
           const ConversionResult& wp5) {
    const std::string name = "run" + std::to_string(run);
    if (format == DocumentFormat::Odt) {
      WriteFile(dir / (name + ".odt"), shown.document);
      packages = true;
    } else {
      pages[name] = shown.document;
    }
    WriteFile(dir / (name + ".wp5"), wp5.document);
    outlines[name] = outline;
  }

  bool packages = false;  // a build without OpenDocument makes none

  void ExpectOpenWithTheWordsOf5() const {
    if (packages) {
      EXPECT_EQ(PackagesProblems(dir.path), "");
    }
    RunTool({"sh", "-c", "cd \"$1\" && for f in *.wp5; do wpd2raw \"$f\" > \"${f%.wp5}.raw\"; done", "sh", dir.path});
    for (const auto& [name, outline] : outlines) {
      const auto page = pages.find(name);
      const ShownWords shown = page != pages.end() ? PageWords(page->second)
                                                   : WordsOfContent(ReadFile(dir / (name + ".parts/content.xml")));
      const ShownWords read = WordsOfWpdRaw(ReadFile(dir / (name + ".raw")));
      // Numbering labels aside, as wpd2raw shows no paragraph numbers.
      const bool shownWords = std::any_of(shown.text.begin(), shown.text.end(), [](const ShownWord& w) { return !w.label; });
      ASSERT_FALSE(read.text.empty() && read.notes.empty() && shownWords) << name << ": wpd2raw read nothing of " << outline;
      const std::string difference = WordDifference(shown.text, read.text) + WordDifference(shown.notes, read.notes);
      ASSERT_EQ(difference, "") << name << (page != pages.end() ? " (page)" : " (package)") << " with " << outline;
    }
  }
};

// Every format this build writes, in turn.
const std::vector<DocumentFormat> kFormats = [] {
  std::vector<DocumentFormat> formats;
  for (const FormatRow& f : Formats())
    if (CanWrite(f.format)) formats.push_back(f.format);
  return formats;
}();

// Empty when a finished WordPerfect document or page is well formed.
std::string DocumentProblem(DocumentFormat format, const std::string& document) {
  switch (format) {
    case DocumentFormat::Wp42: return CheckWp42Body(document);
    case DocumentFormat::Wp5: return CheckWp5Body(std::string_view(document).substr(66));
    case DocumentFormat::Html: return PageProblem(document);
    case DocumentFormat::Md: return MarkdownProblem(document);
    case DocumentFormat::Opml: return OpmlProblem(document);
    case DocumentFormat::Docx: return DocxFrameProblem(document);
    case DocumentFormat::Odt: break;
  }
  return "";
}

// The settings as options, for a failure to be run again by hand.
std::string Options(const ConversionSettings& s) {
  auto yn = [](bool b) { return b ? "Y" : "N"; };
  const char* title = s.title == TitleChoice::Title ? "Y" : s.title == TitleChoice::NoTitle ? "N" : "unsaid";
  return std::string("/TI=") + title + " /CN=" + yn(s.centerTitle) + " /IH=" + yn(s.headingsIndented) +
         " /IT=" + yn(s.textIndented) + " /ZP=" + yn(s.protectHeadings) + " /ST=" + std::to_string(s.textSpacing) +
         " /SH=" + std::to_string(s.headingSpacing) + " /PN=" + (s.numbering == NumberingMode::Fixed ? "F" : "A") +
         " /x1=\\" + std::to_string(Cp437ByteOf(s.underlineOn)) + " /x2=\\" + std::to_string(Cp437ByteOf(s.underlineOff));
}

TEST(RandomOutlines, EndNormallyOrStopAndWriteSoundDocumentsInEveryFormat) {
  std::mt19937 rng(20261222);
  ShownPairs shownPairs;
  int finished = 0;
  for (int run = 0; run < 4000; ++run) {
    const DocumentFormat format = kFormats[static_cast<std::size_t>(run) % kFormats.size()];
    const bool shown = format == DocumentFormat::Odt || format == DocumentFormat::Html;
    std::string in = RandomFirstLine(rng) + "\r\n";
    const int lines = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < lines; ++i) in += RandomLine(rng) + (i % 7 == 3 ? "\n" : "\r\n");
    if (shown) in = WithoutTabs(in);
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    const auto settings = [&](ConversionSettings& s) { s = chosen; };
    ConversionResult r = ConvertInMemory(in, format, settings);
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << "run " << run << ": " << r.console;
    if (shown) {
      // A package or a page ends as 5.0 ends, with the same console.
      ConversionResult wp5 = ConvertInMemory(in, DocumentFormat::Wp5, settings);
      ASSERT_EQ(r.exitCode, wp5.exitCode) << "run " << run << " of\n" << Hex(in);
      ASSERT_EQ(r.console, wp5.console) << "run " << run << " of\n" << Hex(in);
      if (r.exitCode == 0) shownPairs.Add(run, Options(chosen) + "\n" + Hex(in), r, format, wp5);
    }
    if (r.exitCode != 0) continue;
    ++finished;
    ASSERT_EQ(DocumentProblem(format, r.document), "") << "run " << run << " of\n"
                                                        << Hex(in) << "\ngives\n" << Hex(r.document);
  }
  EXPECT_GT(finished, 1000);
  EXPECT_GT(shownPairs.pages.size(), 200u);
  shownPairs.ExpectOpenWithTheWordsOf5();
}

// Pieces of UTF-8 outlines: letters whose code page 437 bytes are marks,
// signs, characters beyond code page 437, combining accents, the default
// underline characters, bytes that are no UTF-8, and the same ASCII pieces
// as before.
const char* const kUtf8Pieces[] = {
    "word ", "Word. ", "well-known ", "a - b ", "--", "@-", "\xC3\xB6", "\xC3\xB2", "\xC2\xA3", "\xC2\xA5",
    "\xCF\x80", "\xCE\xA6", "\xC3\xB7", "\xE2\x89\x88", "\xC2\xB7", "\xC2\xA7", "\xC2\xB6", "\xC2\xA0",
    "\xC2\xAD", "\xE2\x8C\xA0", "\xE2\x8C\xA1", "\xE2\x80\x94", "\xE2\x80\x9C", "\xE2\x82\xAC", "\xC5\x90",
    "e\xCC\x81", "\xCC\x81", "\xFF", "\xE2\x80", "@**", "\\", "@** note\\ ", "  ", "a<b>c ", "&amp; "};

// Any of a few hundred letters, so that a document spends its free bytes
// and carries the rest: Latin, Greek, Cyrillic and Chinese.
std::string RandomLetter(std::mt19937& rng) {
  const char32_t starts[] = {0x0100, 0x0391, 0x0410, 0x4E00};
  const char32_t c = starts[std::uniform_int_distribution<int>(0, 3)(rng)] + std::uniform_int_distribution<char32_t>(0, 60)(rng);
  std::string utf8;
  AppendUtf8(utf8, c);
  return utf8;
}

std::string RandomUtf8Line(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  const int k = kind(rng);
  if (k == 0) return "";
  std::string line = k == 1 ? RandomHeadingStart(rng, std::uniform_int_distribution<int>(1, 4)(rng)) : "";
  const int pieces = std::uniform_int_distribution<int>(0, k == 9 ? 150 : 15)(rng);
  for (int i = 0; i < pieces; ++i)
    line += i % 3 == 0 ? RandomLetter(rng) : kUtf8Pieces[std::uniform_int_distribution<size_t>(0, std::size(kUtf8Pieces) - 1)(rng)];
  return line;
}

// The same UTF-8 outline in every format: each document is well formed,
// and OpenDocument and the page, which hold every character, end alike and
// show the same words. (WordPerfect may end elsewhere: a character it makes
// "?" takes one byte of a line's part where a carried one takes three.)
TEST(RandomOutlines, Utf8OutlinesEndAlikeAndKeepTheirWordsInEveryFormat) {
  std::mt19937 rng(20270105);
  TempDir dir;
  std::map<std::string, std::string> pages;  // by package name
  for (int run = 0; run < 1500; ++run) {
    std::string in = ".HEAD 1  " + RandomLetter(rng) + "\r\n";
    const int lines = std::uniform_int_distribution<int>(0, 30)(rng);
    for (int i = 0; i < lines; ++i) in += RandomUtf8Line(rng) + "\r\n";
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    chosen.underlineOn = 0x2320;
    chosen.underlineOff = 0x2321;
    const auto settings = [&](ConversionSettings& s) { s = chosen; };
    const ConversionResult page = ConvertInMemory(in, DocumentFormat::Html, settings, TextEncoding::Utf8);
    for (const DocumentFormat format : kFormats) {
      const ConversionResult r = ConvertInMemory(in, format, settings, TextEncoding::Utf8);
      ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << "run " << run << ": " << r.console;
      if (format == DocumentFormat::Odt) {
        ASSERT_EQ(r.exitCode, page.exitCode) << "run " << run << " of\n" << Hex(in);
        ASSERT_EQ(r.console, page.console) << "run " << run << " of\n" << Hex(in);
      }
      if (r.exitCode != 0) continue;
      ASSERT_EQ(DocumentProblem(format, r.document), "") << "run " << run << " of\n" << Hex(in);
      const std::string name = "run" + std::to_string(run);
      if (format == DocumentFormat::Odt) WriteFile(dir / (name + ".odt"), r.document);
      if (format == DocumentFormat::Html) pages[name] = r.document;
    }
  }
  ASSERT_GT(pages.size(), 500u);
  if (!CanWrite(DocumentFormat::Odt)) return;
  EXPECT_EQ(PackagesProblems(dir.path), "");
  for (const auto& [name, page] : pages) {
    const ShownWords shown = PageWords(page);
    const ShownWords packed = WordsOfContent(ReadFile(dir / (name + ".parts/content.xml")));
    ASSERT_EQ(WordDifference(shown.text, packed.text) + WordDifference(shown.notes, packed.notes), "") << name;
  }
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
    chosen.version = WpVersion::Wp42;
    ConversionResult wp42 = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    chosen.version = WpVersion::Wp50;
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
