// Every page, of each example, each golden outline and the outlines of
// tests/pages, through the checkers that readers of the web use: the Nu HTML
// checker, axe-core in Chromium at two widths in the light and the dark
// scheme, Chromium's print to PDF, and pandoc. Each checker runs once for
// all the pages. What the writer does not yet do right is listed below,
// each with its reason; such a case fails when it no longer fails, so that
// fixing it means deleting its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden_cases.h"
#include "support/page_checkers.h"
#include "support/process_runner.h"
#include "support/shared_render.h"

namespace {

enum class Check { Nu, Axe, Narrow, PrintedWords, PrintedHeadings, FormFeeds, PandocHeadings, PandocEmptyLines };

const char* CheckName(Check c) {
  switch (c) {
    case Check::Nu: return "nu";
    case Check::Axe: return "axe";
    case Check::Narrow: return "narrow";
    case Check::PrintedWords: return "printed words";
    case Check::PrintedHeadings: return "printed headings";
    case Check::FormFeeds: return "form feed";
    case Check::PandocHeadings: return "pandoc heading";
    case Check::PandocEmptyLines: return "pandoc empty line";
  }
  return "";
}

// The reasons a page still fails a check, each a part of the page that its
// writer has yet to build.
constexpr const char* kHeadingStructure = "heading structure: without a title there is no h1, and below h6 a "
                                          "heading is a div with the heading role";
constexpr const char* kSkippedLevels = "skipped levels: a heading that skips a level skips an element level";
constexpr const char* kNoteRoles = "note roles: the back link's name is its arrow alone";
constexpr const char* kEmptyLines = "empty lines: an empty line is an empty paragraph, which pandoc reads as text";
constexpr const char* kFormFeeds = "form feeds: a form feed breaks no page, on the screen or in print";
constexpr const char* kTallCharacters = "tall characters: at 360 px a line of every code page 437 character overlaps "
                                        "the next, which leaves its contrast to review";

struct KnownFailure {
  const char* page;
  Check check;
  const char* reason;
};

// The cases that fail today, a line for each reason.
const KnownFailure kKnownFailures[] = {
    {"example_marks", Check::Nu, kHeadingStructure},
    {"golden_attributes", Check::Nu, kHeadingStructure},
    {"golden_characters", Check::Nu, kHeadingStructure},
    {"golden_commands", Check::Nu, kHeadingStructure},
    {"golden_footnote_commands", Check::Nu, kHeadingStructure},
    {"golden_footnotes", Check::Nu, kHeadingStructure},
    {"golden_headings", Check::Nu, kHeadingStructure},
    {"golden_hyphens", Check::Nu, kHeadingStructure},
    {"golden_levels", Check::Nu, kHeadingStructure},
    {"golden_levels", Check::Nu, kSkippedLevels},
    {"golden_long_lines", Check::Nu, kHeadingStructure},
    {"golden_long_words", Check::Nu, kHeadingStructure},
    {"golden_paragraphs", Check::Nu, kHeadingStructure},
    {"golden_sentences", Check::Nu, kHeadingStructure},
    {"golden_signs", Check::Nu, kHeadingStructure},
    {"golden_title_heading", Check::Nu, kSkippedLevels},
    {"golden_underline_marks", Check::Nu, kHeadingStructure},
    {"page_skipped_levels", Check::Nu, kSkippedLevels},
    {"example_guide", Check::Axe, kNoteRoles},
    {"example_marks", Check::Axe, kHeadingStructure},
    {"example_marks", Check::Axe, kNoteRoles},
    {"example_memo", Check::Axe, kNoteRoles},
    {"golden_attributes", Check::Axe, kHeadingStructure},
    {"golden_characters", Check::Axe, kHeadingStructure},
    {"golden_commands", Check::Axe, kHeadingStructure},
    {"golden_footnote_commands", Check::Axe, kHeadingStructure},
    {"golden_footnote_commands", Check::Axe, kNoteRoles},
    {"golden_footnotes", Check::Axe, kHeadingStructure},
    {"golden_footnotes", Check::Axe, kNoteRoles},
    {"golden_headings", Check::Axe, kHeadingStructure},
    {"golden_headings", Check::Axe, kSkippedLevels},
    {"golden_hyphens", Check::Axe, kHeadingStructure},
    {"golden_levels", Check::Axe, kHeadingStructure},
    {"golden_levels", Check::Axe, kSkippedLevels},
    {"golden_long_lines", Check::Axe, kHeadingStructure},
    {"golden_long_words", Check::Axe, kHeadingStructure},
    {"golden_page", Check::Axe, kHeadingStructure},
    {"golden_page", Check::Axe, kNoteRoles},
    {"golden_page", Check::Axe, kTallCharacters},
    {"golden_paragraphs", Check::Axe, kHeadingStructure},
    {"golden_sentences", Check::Axe, kHeadingStructure},
    {"golden_signs", Check::Axe, kHeadingStructure},
    {"golden_title_heading", Check::Axe, kSkippedLevels},
    {"golden_title_notes", Check::Axe, kNoteRoles},
    {"golden_underline_marks", Check::Axe, kHeadingStructure},
    {"page_deep_levels", Check::Axe, kHeadingStructure},
    {"page_skipped_levels", Check::Axe, kSkippedLevels},
    {"page_form_feed", Check::FormFeeds, kFormFeeds},
    {"golden_headings", Check::PandocHeadings, kHeadingStructure},
    {"golden_page", Check::PandocHeadings, kHeadingStructure},
    {"page_deep_levels", Check::PandocHeadings, kHeadingStructure},
    {"example_guide", Check::PandocEmptyLines, kEmptyLines},
    {"example_lecture", Check::PandocEmptyLines, kEmptyLines},
    {"example_marks", Check::PandocEmptyLines, kEmptyLines},
    {"example_memo", Check::PandocEmptyLines, kEmptyLines},
    {"example_report", Check::PandocEmptyLines, kEmptyLines},
    {"golden_attributes", Check::PandocEmptyLines, kEmptyLines},
    {"golden_characters", Check::PandocEmptyLines, kEmptyLines},
    {"golden_commands", Check::PandocEmptyLines, kEmptyLines},
    {"golden_footnote_commands", Check::PandocEmptyLines, kEmptyLines},
    {"golden_footnotes", Check::PandocEmptyLines, kEmptyLines},
    {"golden_headings", Check::PandocEmptyLines, kEmptyLines},
    {"golden_hyphens", Check::PandocEmptyLines, kEmptyLines},
    {"golden_levels", Check::PandocEmptyLines, kEmptyLines},
    {"golden_long_lines", Check::PandocEmptyLines, kEmptyLines},
    {"golden_long_words", Check::PandocEmptyLines, kEmptyLines},
    {"golden_page", Check::PandocEmptyLines, kEmptyLines},
    {"golden_paragraphs", Check::PandocEmptyLines, kEmptyLines},
    {"golden_sentences", Check::PandocEmptyLines, kEmptyLines},
    {"golden_signs", Check::PandocEmptyLines, kEmptyLines},
    {"golden_title", Check::PandocEmptyLines, kEmptyLines},
    {"golden_title_heading", Check::PandocEmptyLines, kEmptyLines},
    {"golden_title_notes", Check::PandocEmptyLines, kEmptyLines},
    {"golden_underline_marks", Check::PandocEmptyLines, kEmptyLines},
    {"page_deep_levels", Check::PandocEmptyLines, kEmptyLines},
    {"page_form_feed", Check::PandocEmptyLines, kEmptyLines},
    {"page_long_words", Check::PandocEmptyLines, kEmptyLines},
    {"page_skipped_levels", Check::PandocEmptyLines, kEmptyLines},
};

// The reasons a case fails today, one a line; empty for a case that passes.
std::string KnownReasons(const std::string& page, Check check) {
  std::string reasons;
  for (const KnownFailure& k : kKnownFailures)
    if (k.page == page && k.check == check) reasons += std::string(k.reason) + "\n";
  return reasons;
}

// The outlines of tests/pages, as cases beside the examples and golden ones.
std::vector<OutlineCase> FaultOutlines() {
  const std::string folder = std::string(ZIRNO_SOURCE_DIR) + "/tests/pages/";
  std::vector<OutlineCase> cases;
  std::ifstream list(folder + "pages.txt");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    OutlineCase c;
    words >> c.name;
    for (std::string option; words >> option;) c.options.push_back(option);
    c.outline = ReadFile(folder + c.name + ".txt");
    c.name = "page_" + c.name;
    cases.push_back(c);
  }
  return cases;
}

constexpr int kWide = 1000;
constexpr int kNarrow = 360;
// The least share of a narrow window that the text keeps at any level.
constexpr double kLeastColumn = 0.6;

struct Checked {
  std::string path;
  std::string nu;
  std::map<int, PageLook> light;
  std::map<int, PageLook> dark;
  std::string printed;
  std::string outline;
  std::string markdown;
};

class HtmlCheckers : public SharedRender<HtmlCheckers> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    pages_ = new std::map<std::string, Checked>;
    converted_ = new std::map<std::string, ConvertedCase>(ConvertEveryCase("OUT.HTM", dir_->path, "htm"));
    for (const OutlineCase& c : FaultOutlines()) {
      ConvertedCase& k = (*converted_)[c.name];
      k.dir = std::make_unique<TempDir>();
      k.run = ConvertCase(c, *k.dir, "OUT.HTM", nullptr);
      if (!FileExists(*k.dir / "OUT.HTM")) continue;
      k.shared = *dir_ / (c.name + ".htm");
      WriteFile(k.shared, ReadFile(*k.dir / "OUT.HTM"));
    }
    for (const OutlineCase& c : ExampleAndGoldenOutlines()) (*pages_)[c.name].outline = c.outline;
    for (const OutlineCase& c : FaultOutlines()) (*pages_)[c.name].outline = c.outline;
    std::vector<std::string> paths;
    for (const auto& [name, k] : *converted_)
      if (!k.shared.empty()) {
        (*pages_)[name].path = k.shared;
        paths.push_back(k.shared);
      }
    if (!ToolsThere({"java", "chromium", "pdftotext", "pandoc"})) return;
    if (!(missingFiles_ = MissingNpmFileMessage(NuCheckerJar()) + MissingNpmFileMessage(AxeScript())).empty()) return;
    const auto nu = NuProblemsOfEach(paths);
    const auto light = ChromiumLooks(paths, {kWide, kNarrow}, false, dir_->path);
    const auto dark = ChromiumLooks(paths, {kWide, kNarrow}, true, dir_->path);
    for (auto& [name, page] : *pages_) {
      page.nu = nu.at(page.path);
      page.light = light.at(page.path);
      page.dark = dark.at(page.path);
      page.printed = PrintedText(page.path, dir_->path);
      page.markdown = PandocMarkdown(page.path);
    }
  }
  static void TearDownTestSuite() {
    delete converted_;
    delete pages_;
    delete dir_;
  }
  void SetUp() override {
    SharedRender::SetUp();
    if (!missingFiles_.empty()) GTEST_FAIL() << missingFiles_;
  }

  // Each page's problems of one check; a page listed as failing must fail
  // it, and every other page must pass.
  template <class Problems>
  static void Judge(Check check, Problems problems) {
    for (const auto& [name, page] : *pages_) {
      const std::string found = problems(page);
      const std::string known = KnownReasons(name, check);
      if (!known.empty()) {
        EXPECT_NE(found, "") << name << " passes the " << CheckName(check) << " check now, which it failed for\n"
                             << known << "delete its lines from kKnownFailures";
      } else {
        EXPECT_EQ(found, "") << name << " fails the " << CheckName(check) << " check";
      }
    }
  }

  static TempDir* dir_;
  static std::map<std::string, Checked>* pages_;
  static std::map<std::string, ConvertedCase>* converted_;
  static std::string missingFiles_;
};

TempDir* HtmlCheckers::dir_ = nullptr;
std::map<std::string, Checked>* HtmlCheckers::pages_ = nullptr;
std::map<std::string, ConvertedCase>* HtmlCheckers::converted_ = nullptr;
std::string HtmlCheckers::missingFiles_;

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST_F(HtmlCheckers, EveryOutlineGivesAPage) {
  for (const auto& [name, k] : *converted_) {
    EXPECT_EQ(k.run.exitCode, 0) << name << ": " << k.run.out;
    EXPECT_NE(k.shared, "") << name;
  }
}

TEST_F(HtmlCheckers, TheNuCheckerFindsNoErrorAndNoWarning) {
  Judge(Check::Nu, [](const Checked& page) { return page.nu; });
}

TEST_F(HtmlCheckers, AxeFindsNoViolationAndNothingToReviewAtEitherWidthInEitherScheme) {
  Judge(Check::Axe, [](const Checked& page) {
    std::string problems;
    for (const auto* scheme : {&page.light, &page.dark})
      for (const auto& [width, look] : *scheme) {
        const std::string where = std::string(scheme == &page.light ? "light" : "dark") + " at " +
                                  std::to_string(width) + " px: ";
        if (!look.loaded) problems += where + "not loaded\n";
        for (const std::string& v : look.violations) problems += where + "violation " + v + "\n";
        for (const std::string& r : look.toReview) problems += where + "to review " + r + "\n";
      }
    return problems;
  });
}

TEST_F(HtmlCheckers, ANarrowWindowNeverScrollsSidewaysAndKeepsTheTextColumnWide) {
  Judge(Check::Narrow, [](const Checked& page) {
    std::string problems;
    for (const auto* scheme : {&page.light, &page.dark}) {
      const PageLook& look = scheme->at(kNarrow);
      if (look.scrollWidth > look.clientWidth)
        problems += "scrolls sideways: " + std::to_string(look.scrollWidth) + " px in a window of " +
                    std::to_string(look.clientWidth) + "\n";
      if (look.narrowestColumn < kLeastColumn)
        problems += "a column of " + std::to_string(look.narrowestColumn) + " of the window: " +
                    look.narrowestBlock + "\n";
    }
    return problems;
  });
}

// The text without its blanks, soft hyphens, no-break spaces and hyphens,
// which a line's end may add, drop or break at (pdftotext joins a word
// broken at a hyphen).
std::string Letters(const std::string& text) {
  static const std::vector<std::string> kDropped = {" ", "\n", "\f", "\t", "\r", "\xC2\xAD", "\xC2\xA0",
                                                    "\xE2\x80\x90", "-"};
  std::string letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto dropped = std::find_if(kDropped.begin(), kDropped.end(),
                                      [&](const std::string& d) { return text.compare(i, d.size(), d) == 0; });
    if (dropped != kDropped.end()) {
      i += dropped->size();
      continue;
    }
    letters += text[i++];
  }
  return letters;
}

// Each word the page shows is in the print, whole, wherever its lines broke
// and whatever order pdftotext reads the lines in.
TEST_F(HtmlCheckers, ThePrintedPageHoldsEveryWordLongOnesIncluded) {
  Judge(Check::PrintedWords, [](const Checked& page) {
    const std::string printed = Letters(page.printed);
    const std::string& shown = page.light.at(kWide).text;
    if (shown.empty() || printed.empty()) return std::string("nothing shown or printed");
    std::string missing;
    std::istringstream words(shown);
    for (std::string word; words >> word;)
      if (const std::string letters = Letters(word); !letters.empty() && printed.find(letters) == std::string::npos)
        missing += "'" + word + "' ";
    return missing.empty() ? missing : "not printed whole: " + missing;
  });
}

std::string OneBlank(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST_F(HtmlCheckers, NoProtectedHeadingEndsAPrintedPage) {
  Judge(Check::PrintedHeadings, [](const Checked& page) {
    std::string problems;
    std::istringstream sheets(page.printed);
    std::vector<std::string> lastLines;
    for (std::string sheet; std::getline(sheets, sheet, '\f');) {
      std::istringstream lines(sheet);
      std::string last;
      for (std::string line; std::getline(lines, line);)
        if (!OneBlank(line).empty()) last = OneBlank(line);
      lastLines.push_back(last);
    }
    // The last sheet's end is the page's end.
    if (!lastLines.empty()) lastLines.pop_back();
    for (const std::string& heading : page.light.at(kWide).protectedHeadings)
      for (const std::string& last : lastLines)
        if (!last.empty() && OneBlank(heading).find(last) != std::string::npos && heading.size() >= last.size())
          problems += "'" + heading + "' ends a page\n";
    return problems;
  });
}

// The words that follow each form feed of the outline on its line.
std::vector<std::string> AfterFormFeeds(const std::string& outline) {
  std::vector<std::string> after;
  for (std::size_t at = outline.find('\f'); at != std::string::npos; at = outline.find('\f', at + 1))
    after.push_back(OneBlank(outline.substr(at + 1, outline.find_first_of("\r\n", at + 1) - at - 1)));
  return after;
}

TEST_F(HtmlCheckers, AFormFeedBeginsAPrintedPage) {
  Judge(Check::FormFeeds, [](const Checked& page) {
    std::vector<std::string> firstLines;
    std::istringstream sheets(page.printed);
    for (std::string sheet; std::getline(sheets, sheet, '\f');) {
      std::istringstream lines(sheet);
      std::string first;
      for (std::string line; first.empty() && std::getline(lines, line);) first = OneBlank(line);
      firstLines.push_back(first);
    }
    std::string problems;
    for (const std::string& words : AfterFormFeeds(page.outline))
      if (std::none_of(firstLines.begin(), firstLines.end(),
                       [&](const std::string& first) { return !first.empty() && words.rfind(first, 0) == 0; }))
        problems += "'" + words + "' begins no page\n";
    return problems;
  });
}

// A heading's level as pandoc's Markdown has it and as the page has it.
std::vector<std::string> Levels(const std::vector<std::string>& headings) {
  std::vector<std::string> levels;
  for (const std::string& h : headings) levels.push_back(h.substr(0, h.find(' ')));
  return levels;
}

TEST_F(HtmlCheckers, PandocFindsEveryHeadingAtItsElementLevel) {
  Judge(Check::PandocHeadings, [](const Checked& page) {
    const std::vector<std::string>& headings = page.light.at(kWide).headings;
    const std::vector<std::string> found = MarkdownHeadings(page.markdown);
    if (Levels(found) == Levels(headings)) return std::string();
    return "the page's headings:\n" + Lines(headings) + "pandoc's:\n" + Lines(found);
  });
}

// An empty line is space on the page, not a paragraph of a line break,
// which pandoc writes as a backslash alone.
TEST_F(HtmlCheckers, PandocFindsNoParagraphOfALineBreakAlone) {
  Judge(Check::PandocEmptyLines, [](const Checked& page) {
    std::istringstream lines(page.markdown);
    int breaks = 0;
    for (std::string line; std::getline(lines, line);) breaks += line == "\\" ? 1 : 0;
    return breaks == 0 ? std::string() : std::to_string(breaks) + " paragraphs of a line break alone";
  });
}

}  // namespace
