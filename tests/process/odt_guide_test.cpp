// The example guide converted to OpenDocument by the program as a process,
// with the layout make demo gives it, as LibreOffice shows it: numbered
// headings at their levels, the footnote, the centred title, the spacing.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shared_render.h"

namespace {

// In the units of the rendered words' xMin and xMax; the title test compares the midpoint of each
// line with it.
constexpr double kPageCentre = 306;

class OdtGuide : public SharedRender<OdtGuide> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    const std::string examples = std::string(ZIRNO_SOURCE_DIR) + "/examples/";
    WriteFile(*dir_ / "guide.txt", ReadFile(examples + "guide.txt"));
    WriteFile(*dir_ / "guide.cnf", ReadFile(examples + "guide.cnf"));
    run_ = new ProcessResult(RunZirno({"1", "GUIDE.TXT", "GUIDE.ODT", "/xF=GUIDE.CNF"}, "", {}, dir_->path));
    render_ = new OfficeRender;
    if (ToolsThere({"soffice", "pdftotext"})) *render_ = RenderWithOffice(*dir_ / "GUIDE.ODT", dir_->path);
  }
  static void TearDownTestSuite() {
    delete render_;
    delete run_;
    delete dir_;
  }

  // The first rendered word with this text; fails the test when there is none.
  static PdfWord Word(const std::string& text, int from = 0) {
    const int at = FindWord(render_->words, text, from);
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value; the
    // caller then goes on with an empty word.
    EXPECT_GE(at, 0) << text;
    return at < 0 ? PdfWord{} : render_->words[static_cast<std::size_t>(at)];
  }
  // The tops of the lines of the paragraph from first to last.
  static std::vector<double> LineTops(const std::string& first, const std::string& last) {
    // The set merges words with an equal top and sorts them, so a paragraph of two lines gives two
    // values, the upper line first.
    std::set<double> tops;
    for (const PdfWord& w : WordsBetween(render_->words, first, last)) tops.insert(w.yMin);
    return {tops.begin(), tops.end()};
  }

  static TempDir* dir_;
  static ProcessResult* run_;
  static OfficeRender* render_;
};

TempDir* OdtGuide::dir_ = nullptr;
ProcessResult* OdtGuide::run_ = nullptr;
OfficeRender* OdtGuide::render_ = nullptr;

TEST_F(OdtGuide, ConvertsAsA5ConversionDoes) {
  EXPECT_EQ(run_->exitCode, 0);
  EXPECT_EQ(run_->out, kBanner + "Beginning to read Structured File\n\aDONE\n");
  ASSERT_TRUE(render_->converted);
}

TEST_F(OdtGuide, TextExportShowsTheNumbersBeforeTheHeadings) {
  std::istringstream lines(render_->text);
  std::vector<std::string> headings;
  for (std::string line; std::getline(lines, line);) {
    for (const char* heading : {"Getting started", "Indented paragraphs", "Spacing", "Finishing"}) {
      // The line must be longer than the heading: "B. Spacing" is collected, but a bare "Spacing"
      // is not, so a lost number shows as a missing entry.
      if (line.size() > std::string(heading).size() && line.ends_with(heading)) headings.push_back(line);
    }
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"I. Getting started", "A. Indented paragraphs", "B. Spacing",
                                                 "II. Finishing"}))
      << render_->text;
}

TEST_F(OdtGuide, NumbersAndTextStandAtTheirLevels) {
  struct Case {
    const char* number;
    const char* text;
    double numberX;
  };
  int from = 0;
  for (const Case& c : {Case{"I.", "Getting", kPageMargin}, Case{"A.", "Indented", kPageMargin + kTabStop},
                        Case{"B.", "Spacing", kPageMargin + kTabStop}, Case{"II.", "Finishing", kPageMargin}}) {
    SCOPED_TRACE(c.number);
    const int at = FindWord(render_->words, c.number, from);
    ASSERT_GE(at, 0);
    const PdfWord& number = render_->words[static_cast<std::size_t>(at)];
    // The heading's text is expected as the very next word after its number.
    const PdfWord& text = render_->words[static_cast<std::size_t>(at) + 1];
    EXPECT_EQ(text.text, c.text);
    EXPECT_NEAR(number.xMin, c.numberX, kRenderSlack);
    // A number at the margin plus one stop, such as "A.", has its text at the margin plus two.
    EXPECT_NEAR(text.xMin, c.numberX + kTabStop, kRenderSlack);
    EXPECT_NEAR(text.yMin, number.yMin, kRenderSlack);
    // Each search starts past the number just found, so the headings must also come in this order.
    from = at + 1;
  }
}

TEST_F(OdtGuide, TextIsIndentedToItsHeadingAndByItsCommands) {
  struct Case {
    const char* what;
    const char* first;
    const char* after;  // the first word found after this one
    double x;
  };
  for (const Case& c : {Case{"text before any heading", "This", "", kPageMargin},
                        Case{"text of a first-level heading", "Run", "", kPageMargin + kTabStop},
                        Case{"its second line", "and", "line", kPageMargin + kTabStop},
                        Case{"@L1 under a second-level heading", "This", "Indented", kPageMargin + 3 * kTabStop},
                        Case{"back after @E", "This", "command.", kPageMargin + 2 * kTabStop},
                        Case{"text of the next heading", "Its", "", kPageMargin + 2 * kTabStop},
                        Case{"text of the last heading", "The", "Finishing", kPageMargin + kTabStop}}) {
    SCOPED_TRACE(c.what);
    // "This" begins several paragraphs; the search starts at the word in "after" to reach the
    // right one, or at the first word when it is empty.
    const PdfWord w = Word(c.first, *c.after ? FindWord(render_->words, c.after) : 0);
    // Only a word that starts its line has the paragraph's indent as its xMin.
    EXPECT_TRUE(w.lineStart);
    EXPECT_NEAR(w.xMin, c.x, kRenderSlack);
  }
}

TEST_F(OdtGuide, TheFootnoteStandsAtTheFootOfThePage) {
  // The text export must leave the note out of the body, while the PDF text, checked last, must
  // contain it.
  EXPECT_EQ(render_->text.find("Footnotes are written inline."), std::string::npos);
  const PdfWord citation = Word("1", FindWord(render_->words, "sentence"));
  const PdfWord sentence = Word("sentence");
  // No space may come between the word and its citation.
  EXPECT_NEAR(citation.xMin, sentence.xMax, kRenderSlack);
  EXPECT_LT(citation.yMax, sentence.yMax - 3) << "the citation is raised";
  const PdfWord note = Word("Footnotes");
  EXPECT_GT(note.yMin, Word("example.").yMin) << "below the last line of text";
  EXPECT_NE(render_->pdfText.find("Footnotes are written inline."), std::string::npos) << render_->pdfText;
}

TEST_F(OdtGuide, TheTitleLinesAreCentred) {
  for (const auto& [first, last] : {std::pair<const char*, const char*>{"ZIRNO", "Outline"}, {"A", "converter"}}) {
    SCOPED_TRACE(first);
    EXPECT_NEAR((Word(first).xMin + Word(last).xMax) / 2, kPageCentre, 2.0);
  }
}

TEST_F(OdtGuide, TextIsDoubleSpacedAndTheTitleSingle) {
  const std::vector<double> title = LineTops("ZIRNO", "converter");
  const std::vector<double> text = LineTops("Run", "goes.");
  // Both sizes must hold before the second line's top is read below.
  ASSERT_EQ(title.size(), 2u);
  ASSERT_EQ(text.size(), 2u);
  // A ratio does not depend on the font's line height: tops 14 apart in the title and 28 in the
  // text give 2.0, and about 1.9 to 2.1 passes.
  EXPECT_NEAR((text[1] - text[0]) / (title[1] - title[0]), 2.0, 0.1);
}

}  // namespace
