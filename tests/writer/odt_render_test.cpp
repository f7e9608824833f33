// OpenDocument text as LibreOffice renders it: outline numbers before the
// headings, headings and paragraphs at the positions of the 5.0 document,
// the footnote, the centred title, the spacing, the spans and every
// character, read back from its text export, its PDF and its HTML export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "support/odt_driver.h"
#include "support/odt_reader.h"
#include "support/shared_render.h"

namespace {

// Writes small documents through DocumentWriter calls, has them converted, and compares what comes
// back with positions and texts set down here by hand. The outline tests share one document and
// one render, built before the first of them runs, so a change to its text can move several tests
// at once. Marker words at the start and end of a heading or paragraph, such as Hs3 and He3, let a
// test pick its words out of the PDF. The later tests write documents of their own.
constexpr double kRightEdge = 540;

// Makes a heading or paragraph take at least two lines; without it the tests of wrapped lines
// would have nothing to measure.
const char* const kWrap =
    "with words enough to run past the right margin and wrap onto a second line of the page";

// An empty list gives 1e9, which fails the comparison with an expected position.
double LeftmostX(const std::vector<PdfWord>& words) {
  double x = 1e9;
  for (const PdfWord& w : words) x = std::min(x, w.xMin);
  return x;
}

// Words with the same top edge fall together, so the size of the set tells how many lines there
// are. The set is sorted, which lets the spacing test take its first two entries as neighbouring
// lines.
std::set<double> LineTops(const std::vector<PdfWord>& words) {
  std::set<double> tops;
  for (const PdfWord& w : words) tops.insert(w.yMin);
  return tops;
}

// The positions of the 5.0 document, written by hand: where a heading's
// number stands and where its text and wrapped lines begin.
struct HeadingCase {
  int level;
  // When false, the number stays at the margin and the text one tab stop in, whatever the level.
  bool indented;
  const char* number;
  double numberX;
  double textX;
};

// An indented heading of level n has its number n tab stops from the margin and its text one stop
// further: level 2 stands at 2 and 3 stops. The last three rows also check the counting: the
// second heading of level 0 is II., and level 1 below it starts again at A.
const std::vector<HeadingCase> kHeadings = {
    {0, true, "I.", kPageMargin, kPageMargin + kTabStop},
    {1, true, "A.", kPageMargin + kTabStop, kPageMargin + 2 * kTabStop},
    {2, true, "1.", kPageMargin + 2 * kTabStop, kPageMargin + 3 * kTabStop},
    {3, true, "a.", kPageMargin + 3 * kTabStop, kPageMargin + 4 * kTabStop},
    {4, true, "(1)", kPageMargin + 4 * kTabStop, kPageMargin + 5 * kTabStop},
    {5, true, "(a)", kPageMargin + 5 * kTabStop, kPageMargin + 6 * kTabStop},
    {6, true, "i)", kPageMargin + 6 * kTabStop, kPageMargin + 7 * kTabStop},
    {7, true, "a)", kPageMargin + 7 * kTabStop, kPageMargin + 8 * kTabStop},
    {8, true, "(i)", kPageMargin + 8 * kTabStop, kPageMargin + 9 * kTabStop},
    {0, false, "II.", kPageMargin, kPageMargin + kTabStop},
    {1, false, "A.", kPageMargin, kPageMargin + kTabStop},
    {2, false, "1.", kPageMargin, kPageMargin + kTabStop},
};

std::string Marker(const char* kind, std::size_t n) { return std::string(kind) + std::to_string(n); }

class OdtOutlineRender : public SharedRender<OdtOutlineRender> {
 protected:
  static void SetUpTestSuite() {
    run_ = WriteOdt([](DocumentWriter& w) {
             w.CentredLineBegin();
             w.Text("Centred Title Line");
             w.ParagraphBreak();
             w.CentredLineEnd();
             w.ParagraphBreak();
             for (std::size_t i = 0; i < kHeadings.size(); ++i) {
               const HeadingCase& h = kHeadings[i];
               std::string text = Marker("Hs", i) + " " + kWrap + " " + Marker("He", i);
               WriteHeading(w, h.level, text, {h.indented, i == 0});
             }
             WriteIndentedBody(w, 2, {"Bodys indented to its heading at level three", kWrap, "Bodye"});
             ParagraphLook left2;
             left2.block = IndentMode::Left;
             left2.blockStops = 2;
             WriteLines(w, {"Lefts after @L2", kWrap, "Lefte"}, left2);
             ParagraphLook both1;
             both1.block = IndentMode::LeftRight;
             both1.blockStops = 1;
             WriteLines(w, {"Boths after @R1", kWrap, kWrap, "Bothe"}, both1);
             ParagraphLook blanks;
             blanks.firstLineTabs = 1;
             WriteLines(w, {"Blanks five leading blanks", kWrap, "Blanke"}, blanks);
             w.LineSpacing(2);
             WriteLines(w, {"Doubles double spaced", kWrap, "Doublee"});
             w.LineSpacing(1);
             w.Text("Notes a footnote stands in a sentence");
             w.FootnoteBegin();
             w.Text("Footnote text of the sentence.");
             w.ParagraphBreak();
             w.FootnoteEnd();
             WriteLines(w, {" and the sentence goes on Notee"});
             w.FootnoteBegin();
             w.Text("Footnote that begins its paragraph.");
             w.ParagraphBreak();
             w.FootnoteEnd();
             ParagraphLook indented;
             indented.headingIndent = 0;
             WriteLines(w, {"Leads indented after the footnote that begins it", kWrap, "Leade"}, indented);
           }).release();
    render_ = new OfficeRender;
    if (ToolsThere({"soffice", "pdftotext"})) *render_ = RenderWithOffice(run_->path, run_->dir.path);
  }
  static void TearDownTestSuite() {
    delete render_;
    delete run_;
  }
  static OdtRun* run_;
  static OfficeRender* render_;
};

OdtRun* OdtOutlineRender::run_ = nullptr;
OfficeRender* OdtOutlineRender::render_ = nullptr;

TEST_F(OdtOutlineRender, TextExportShowsTheOutlineNumbersBeforeTheHeadings) {
  ASSERT_TRUE(render_->converted);
  std::istringstream lines(render_->text);
  std::vector<std::string> numbered;
  // A heading's line is its number, a blank, then its first word "Hs<n>".
  for (std::string line; std::getline(lines, line);) {
    // The first blank ends the number: in a line that begins "II. Hs9" it is at 3, and the three
    // characters before it are kept. blank + 1 is at most the line's length, so compare stays in
    // range even when the blank is the last character.
    std::size_t blank = line.find(' ');
    if (blank != std::string::npos && line.compare(blank + 1, 2, "Hs") == 0) numbered.push_back(line.substr(0, blank));
  }
  std::vector<std::string> expected;
  for (const HeadingCase& h : kHeadings) expected.push_back(h.number);
  // Comparing whole lists makes a missing, repeated or misplaced number fail as well as a wrong
  // one.
  EXPECT_EQ(numbered, expected) << render_->text;
}

TEST_F(OdtOutlineRender, HeadingsStandAtTheirLevels) {
  ASSERT_TRUE(render_->converted);
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    const HeadingCase& h = kHeadings[i];
    SCOPED_TRACE(Marker("Hs", i));
    std::vector<PdfWord> words = WordsBetween(render_->words, Marker("Hs", i), Marker("He", i));
    int start = FindWord(render_->words, Marker("Hs", i));
    // Finding the marker at 0 is not enough, because the number is read from the word before it.
    ASSERT_GT(start, 0);
    const PdfWord& number = render_->words[static_cast<std::size_t>(start - 1)];
    EXPECT_EQ(number.text, h.number);
    EXPECT_NEAR(number.xMin, h.numberX, kRenderSlack);
    EXPECT_NEAR(words.front().xMin, h.textX, kRenderSlack);
    // Wrapped lines align with the heading's text, not with its number.
    EXPECT_GE(LineTops(words).size(), 2u);
    // A wrapped line that fell back to the number's column would pull the least x of an indented
    // heading one tab stop to the left.
    EXPECT_NEAR(LeftmostX(words), h.textX, kRenderSlack);
  }
}

TEST_F(OdtOutlineRender, ParagraphsIndentAsTheirCodes) {
  ASSERT_TRUE(render_->converted);
  struct Case {
    const char* first;
    const char* last;
    double firstX;
    // The least x of the paragraph. It equals firstX under an indent, and is smaller only for
    // Blanks, whose wrapped lines start left of the tabbed first word.
    double wrappedX;
  };
  for (const Case& c : {Case{"Bodys", "Bodye", kPageMargin + 3 * kTabStop, kPageMargin + 3 * kTabStop},
                        Case{"Lefts", "Lefte", kPageMargin + 2 * kTabStop, kPageMargin + 2 * kTabStop},
                        Case{"Boths", "Bothe", kPageMargin + kTabStop, kPageMargin + kTabStop},
                        Case{"Blanks", "Blanke", kPageMargin + kTabStop, kPageMargin},
                        Case{"Leads", "Leade", kPageMargin + kTabStop, kPageMargin + kTabStop}}) {
    SCOPED_TRACE(c.first);
    std::vector<PdfWord> words = WordsBetween(render_->words, c.first, c.last);
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().xMin, c.firstX, kRenderSlack);
    // With a single line, the check after this one could only measure the first word again.
    EXPECT_GE(LineTops(words).size(), 2u);
    EXPECT_NEAR(LeftmostX(words), c.wrappedX, kRenderSlack);
  }
}

// Holds two paragraphs against the same limit, one tab stop short of the right margin. Lefts has
// to pass it, which shows that lines without a right indent do reach that far.
TEST_F(OdtOutlineRender, LeftRightIndentKeepsClearOfTheRightMarginToo) {
  ASSERT_TRUE(render_->converted);
  std::vector<PdfWord> both = WordsBetween(render_->words, "Boths", "Bothe");
  std::vector<PdfWord> left = WordsBetween(render_->words, "Lefts", "Lefte");
  ASSERT_FALSE(both.empty());
  ASSERT_FALSE(left.empty());
  auto rightmost = [](const std::vector<PdfWord>& words) {
    double x = 0;
    for (const PdfWord& w : words) x = std::max(x, w.xMax);
    return x;
  };
  EXPECT_LE(rightmost(both), kRightEdge - kTabStop + kRenderSlack);
  EXPECT_GT(rightmost(left), kRightEdge - kTabStop + kRenderSlack);
}

TEST_F(OdtOutlineRender, TitleIsCentred) {
  ASSERT_TRUE(render_->converted);
  std::vector<PdfWord> title = WordsBetween(render_->words, "Centred", "Line");
  ASSERT_EQ(title.size(), 3u);
  // The middle of the title lies halfway between the left edge of its first word and the right
  // edge of its last.
  EXPECT_NEAR((title.front().xMin + title.back().xMax) / 2, (kPageMargin + kRightEdge) / 2, 2.0);
}

TEST_F(OdtOutlineRender, DoubleSpacingDoublesTheLineGap) {
  ASSERT_TRUE(render_->converted);
  std::set<double> single = LineTops(WordsBetween(render_->words, "Blanks", "Blanke"));
  std::set<double> twice = LineTops(WordsBetween(render_->words, "Doubles", "Doublee"));
  ASSERT_GE(single.size(), 2u);
  ASSERT_GE(twice.size(), 2u);
  double singleGap = *std::next(single.begin()) - *single.begin();
  double doubleGap = *std::next(twice.begin()) - *twice.begin();
  // A ratio needs no fixed line height: if single lines were 14 apart, double ones could be from
  // about 25.9 to 30.1 apart.
  EXPECT_NEAR(doubleGap / singleGap, 2.0, 0.15);
}

TEST_F(OdtOutlineRender, FootnotesAreOnThePageAndNotInTheText) {
  ASSERT_TRUE(render_->converted);
  for (const char* note : {"Footnote text of the sentence.", "Footnote that begins its paragraph."}) {
    EXPECT_NE(render_->pdfText.find(note), std::string::npos) << note;
    EXPECT_EQ(render_->text.find(note), std::string::npos) << note;
  }
  // The 1 right after "sentence" is the note's number, which the text export leaves where the note
  // was opened.
  EXPECT_NE(render_->text.find("stands in a sentence1 and the sentence goes on Notee"), std::string::npos)
      << render_->text;
}

// Each case is one paragraph of the document and one line of the text export.
struct TextCase {
  const char* name;
  std::function<void(DocumentWriter&)> write;
  // Compared with the whole line, so leading and trailing blanks count.
  std::string shown;
};

const std::string kCp437 =
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";
// The same characters as the conversion hands them to the writer.
const std::u32string kCp437Characters =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";
// Characters that code page 437 lacks, one of them past the 16-bit range.
const std::u32string kBeyondCp437 = U"γŐ€—–“”‘’…™中𝄞";

const std::vector<TextCase>& TextCases() {
  static const std::vector<TextCase> kCases = {
      {"MarkupCharacters", [](DocumentWriter& w) { w.Text("a & b <c> \"d\" 'e'"); }, "a & b <c> \"d\" 'e'"},
      {"BlanksKept", [](DocumentWriter& w) { w.Text(" lead two  blanks three   end "); }, " lead two  blanks three   end "},
      {"TabByte", [](DocumentWriter& w) { w.Text("tab\there"); }, "tab\there"},
      {"ControlBytesDropped", [](DocumentWriter& w) { w.Text(std::string_view("ctl\x01\x0B\x1B\x7F" "ok\x00", 11)); },
       "ctlok"},
      {"SoftReturnsJoinWithOneBlank",
       [](DocumentWriter& w) {
         w.Text("soft");
         w.LineBreak();
         w.Text("return kept ");
         w.LineBreak();
         w.Text("blank");
       },
       "soft return kept blank"},
      {"Hyphens",
       [](DocumentWriter& w) {
         w.Text("Follow");
         w.Hyphen();
         w.Text("up");
       },
       "Follow-up"},
      {"HardSpaceAndSigns",
       [](DocumentWriter& w) {
         w.Text("a");
         w.HardSpace();
         w.SignCharacter(Sign::Section);
         w.SignCharacter(Sign::Paragraph);
       },
       "a\u00A0§¶"},
      {"EveryCodePage437Character",
       [](DocumentWriter& w) {
         for (const char32_t c : kCp437Characters) w.Character(c);
       },
       kCp437},
      {"CharactersBeyondCodePage437",
       [](DocumentWriter& w) {
         for (const char32_t c : kBeyondCp437) w.Character(c);
       },
       "γŐ€—–“”‘’…™中𝄞"},
      {"EmptyLineStaysAParagraph", [](DocumentWriter&) {}, ""},
  };
  return kCases;
}

TEST(OdtTextRender, EveryCharacterAsTheReaderShowsIt) {
  auto run = WriteOdt([](DocumentWriter& w) {
    for (const TextCase& c : TextCases()) {
      c.write(w);
      w.ParagraphBreak();
      w.KeepPoint();
    }
  });
  OfficeRender r = RenderWithOffice(run->path, run->dir.path);
  ASSERT_TRUE(r.converted);
  std::istringstream lines(r.text);
  for (const TextCase& c : TextCases()) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << c.name;
    EXPECT_EQ(line, c.shown) << c.name;
  }
}

TEST(OdtTextRender, SoftHyphenIsInTheText) {
  auto run = WriteOdt([](DocumentWriter& w) {
    w.Text("soft");
    w.SoftHyphen();
    w.Text("hyphen");
    w.ParagraphBreak();
  });
  EXPECT_NE(PackagePart(run->path, "content.xml").find("soft\u00ADhyphen"), std::string::npos);
}

// A form feed at a paragraph's start breaks the page before that paragraph,
// with no empty one before it; inside a footnote it breaks nothing.
TEST(OdtFormFeed, BreaksTheMainTextsPageBeforeWhatFollows) {
  auto run = WriteOdt([](DocumentWriter& w) {
    w.Text("one");
    w.ParagraphBreak();
    w.PageBreak();
    w.LineBreak();
    w.Text("two");
    w.FootnoteBegin();
    w.Text("in");
    w.PageBreak();
    w.Text("note");
    w.FootnoteEnd();
    w.ParagraphBreak();
  });
  const std::string content = PackagePart(run->path, "content.xml");
  ASSERT_TRUE(WellFormedXml(content));
  const std::string main = "/*/*[local-name()='body']/*[local-name()='text']/*[local-name()='p']";
  EXPECT_EQ(XPathString(content, "count(" + main + ")"), "2");
  auto breakOf = [&](int paragraph) {
    const std::string style = XPathString(content, main + "[" + std::to_string(paragraph) + "]/@*[local-name()='style-name']");
    return XPathString(content, "//*[local-name()='style'][@*[local-name()='name']='" + style +
                                    "']/*[local-name()='paragraph-properties']/@*[local-name()='break-before']");
  };
  EXPECT_EQ(breakOf(1), "");
  EXPECT_EQ(breakOf(2), "page");
  EXPECT_EQ(XPathString(content, "count(//*[local-name()='note-body']/*[local-name()='p'])"), "1");
  EXPECT_EQ(XPathString(content, "string(//*[local-name()='note-body'])"), "innote");
  const OfficeRender r = RenderWithOffice(run->path, run->dir.path);
  ASSERT_TRUE(r.converted);
  const int one = FindWord(r.words, "one");
  const int two = FindWord(r.words, "two");
  ASSERT_TRUE(one >= 0 && two >= 0) << r.pdfText;
  EXPECT_EQ(r.words[static_cast<std::size_t>(one)].page, 1);
  EXPECT_EQ(r.words[static_cast<std::size_t>(two)].page, 2);
}

// LibreOffice's HTML export with its blanks and line breaks made single.
std::string HtmlOf(const OdtRun& run) {
  // An empty path stands for a failed conversion and gives an empty result, which the caller has
  // to check before searching it.
  std::string path = OfficeConvert(run.path, run.dir.path, "html", "html");
  std::string single;
  for (char c : path.empty() ? std::string() : ReadFile(path)) {
    // Line ends and tabs count as blanks, so "a \n\tb" becomes "a b" and the expected pieces match
    // wherever the export wraps its lines.
    bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!blank) single += c;
    else if (single.empty() || single.back() != ' ') single += ' ';
  }
  return single;
}

TEST(OdtSpanRender, AttributesAndScriptsAsTheReaderShowsThem) {
  auto run = WriteOdt([](DocumentWriter& w) {
    w.AttributeOn(Attribute::Underline);
    w.Text("under one");
    w.LineBreak();
    w.Text("line two");
    w.ParagraphBreak();
    w.Text("next paragraph");
    w.FootnoteBegin();
    w.Text("plain note ");
    w.AttributeOn(Attribute::Underline);
    w.Text("noteunder");
    w.FootnoteEnd();
    w.Text(" still");
    w.AttributeOff(Attribute::Underline);
    w.Text(" plain ");
    w.AttributeOn(Attribute::Bold);
    w.Text("bold");
    w.AttributeOff(Attribute::Bold);
    w.Text(" x");
    w.Script(ScriptMark::Raise);
    w.Text("2");
    w.Script(ScriptMark::Raise);
    w.Text("3");
    w.Script(ScriptMark::Lower);
    w.Text(" h");
    w.Script(ScriptMark::Lower);
    w.Text("2");
    w.Script(ScriptMark::Lower);
    w.Script(ScriptMark::Raise);
    w.Text("O end");
    w.ParagraphBreak();
  });
  EXPECT_EQ(run->console,
            "DoubleSuperscipring. Probably error. Check file.\n"
            "Double Subscripting.  Probable error. Check file.\n");
  ASSERT_TRUE(WellFormedXml(PackagePart(run->path, "content.xml")));
  std::string html = HtmlOf(*run);
  ASSERT_FALSE(html.empty());
  for (const char* shown : {"<u>under one line two</u>", "<u>next paragraph</u>", "plain note <u>noteunder</u>",
                            "<u> still</u> plain <b>bold</b> x<sup>23</sup> h<sub>2</sub>O end"}) {
    EXPECT_NE(html.find(shown), std::string::npos) << shown << "\n" << html;
  }
}

}  // namespace
