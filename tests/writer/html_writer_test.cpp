// The HTML writer driven by its calls alone: the markup of headings, places,
// looks, characters, footnotes and the title, and the whole page that a
// stop, a failure or notes too many for memory leave. Expected markup is
// written out here by hand.
#include "writer/html/html_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/conversion_harness.h"
#include "support/html_reader.h"
#include "writer/html/html_numbers.h"
#include "writer/html/html_text.h"

namespace {

using Calls = std::function<void(DocumentWriter&)>;

// Chooses which one of the writer's three closing calls ends a run; a run makes just one of them.
enum class End { Finish, Stopped, Failed };

// Runs one page from start to end: Begin, then the case's calls, then a single closing call chosen
// by end. The document is read only after that call, since the closing tags and the list of notes
// come out at the end. A test that must not call Begin has to build its own MemoryWriter instead.
std::string WritePage(const Calls& calls, End end = End::Finish, std::string_view outlineName = "IN.TXT") {
  MemoryWriter w(DocumentFormat::Html, outlineName);
  w.writer->Begin();
  calls(*w.writer);
  if (end == End::Finish) w.writer->Finish();
  else if (end == End::Stopped) w.writer->Stopped();
  else w.writer->Failed();
  return w.document;
}

// What stands between the body's tags.
std::string Body(const std::string& page) {
  // The first opening tag and the last closing pair bound the body, and 7 is the length of the
  // opening tag with its newline. If either is missing, the whole page comes back behind a
  // message, so the comparison fails and shows what was written.
  const std::size_t from = page.find("<body>\n");
  const std::size_t to = page.rfind("</body>\n</html>\n");
  if (from == std::string::npos || to == std::string::npos) return "no body in: " + page;
  return page.substr(from + 7, to - from - 7);
}

// Adds no newline before the closing tag, because each block passed in brings its own. With
// nothing inside, the two tags stand on adjacent lines, which is what a run stopped within its
// title leaves.
std::string Main(const std::string& inside) { return "<main>\n" + inside + "</main>\n"; }

// Text before the first heading is the title: the cases of main text begin
// with this heading.
const std::string kFirst = "<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tH</h2>\n";

// A heading of the given start, its text and its end.
void Heading(DocumentWriter& w, HeadingStart start, std::string_view text) {
  w.HeadingBegin(start);
  w.Text(text);
  w.ParagraphBreak();
  w.HeadingEnd();
}

void Heading(DocumentWriter& w, int level, std::string_view text) {
  HeadingStart start;
  start.level = level;
  Heading(w, start, text);
}

// A paragraph's look, of one kind at a time: tabs before its first line,
// indents as to a heading, or a block of both margins.
void Tabs(DocumentWriter& w, int tabs) {
  ParagraphLook look;
  look.firstLineTabs = tabs;
  w.ParagraphBegin(look);
}

void Indent(DocumentWriter& w) {
  ParagraphLook look;
  look.headingIndent = 0;
  w.ParagraphBegin(look);
}

void BothMargins(DocumentWriter& w, int stops) {
  ParagraphLook look;
  look.block = IndentMode::LeftRight;
  look.blockStops = stops;
  w.ParagraphBegin(look);
}

void Note(DocumentWriter& w, std::string_view text) {
  w.FootnoteBegin();
  w.Text(text);
  w.FootnoteEnd();
}

// The footer stands after the main element, and each item passed in must end with its own newline.
std::string Notes(const std::string& items) { return "<footer>\n<ol>\n" + items + "</ol>\n</footer>\n"; }
// The end that all back links share: two characters of three UTF-8 bytes each, then the closing
// tag. The cases write the opening tag themselves, because its target differs from note to note.
// This string and kFirst must stay above kMarkupCases, whose initializers read them: objects of
// one source file are initialized in the order of their definitions.
const std::string kBack = "\xE2\x86\xA9\xEF\xB8\x8E</a>";

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The body is compared byte for byte with what Body cuts out of the page.
struct MarkupCase {
  const char* name;
  Calls calls;
  std::string body;
};

// GoogleTest finds this through the namespace of its argument and prints the case's name on a
// failure; without it the raw bytes of the struct would be shown.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

const MarkupCase kMarkupCases[] = {
    {"HeadingsAtEveryLevel",
     [](DocumentWriter& w) {
       // Each heading is one level below the last, so each id gains another "-1". HTML has no
       // heading tag past h6, which level 4 takes; from level 5 on a div carries the role and an
       // aria-level of level + 2, up to 10 for level 8.
       for (int level = 0; level <= 8; ++level) Heading(w, level, "H");
     },
     Main("<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tH</h2>\n"
          "<h3 id=\"s1-1\" class=\"l1 f-1\"><span class=\"n\">A.</span>\tH</h3>\n"
          "<h4 id=\"s1-1-1\" class=\"l1 f-1\"><span class=\"n\">1.</span>\tH</h4>\n"
          "<h5 id=\"s1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">a.</span>\tH</h5>\n"
          "<h6 id=\"s1-1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">(1)</span>\tH</h6>\n"
          "<div role=\"heading\" aria-level=\"7\" id=\"s1-1-1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">(a)</span>\tH</div>\n"
          "<div role=\"heading\" aria-level=\"8\" id=\"s1-1-1-1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">i)</span>\tH</div>\n"
          "<div role=\"heading\" aria-level=\"9\" id=\"s1-1-1-1-1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">a)</span>\tH</div>\n"
          "<div role=\"heading\" aria-level=\"10\" id=\"s1-1-1-1-1-1-1-1-1\" class=\"l1 f-1\"><span class=\"n\">(i)</span>\tH</div>\n")},
    // A skipped level counts 0, so that a later heading of that level gets
    // an id of its own.
    {"SkippedLevelsKeepIdsApart",
     [](DocumentWriter& w) {
       Heading(w, 0, "a");
       // The gap at level 1 goes into the id as 0, giving s1-0-1, while the label is still "1.".
       // Were the gap left out, the id would be s1-1, which the next heading takes.
       Heading(w, 2, "b");
       Heading(w, 1, "c");
       // The level 1 heading before this one started level 2 afresh, so the label is "1." again
       // but the id is s1-1-1.
       Heading(w, 2, "d");
       Heading(w, 0, "e");
     },
     Main("<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\ta</h2>\n"
          "<h4 id=\"s1-0-1\" class=\"l1 f-1\"><span class=\"n\">1.</span>\tb</h4>\n"
          "<h3 id=\"s1-1\" class=\"l1 f-1\"><span class=\"n\">A.</span>\tc</h3>\n"
          "<h4 id=\"s1-1-1\" class=\"l1 f-1\"><span class=\"n\">1.</span>\td</h4>\n"
          "<h2 id=\"s2\" class=\"l1 f-1\"><span class=\"n\">II.</span>\te</h2>\n")},
    {"IndentedProtectedDoubleSpacedHeading",
     [](DocumentWriter& w) {
       w.LineSpacing(2);
       HeadingStart deep;
       deep.level = 2;
       deep.protect = true;
       deep.numberIndent = 2;
       Heading(w, deep, "Deep");
       w.Text("after");
       w.ParagraphBreak();
     },
     Main("<h4 id=\"s0-0-1\" class=\"l3 f-1 d k\"><span class=\"n\">1.</span>\tDeep</h4>\n"
          "<p class=\"d\">after</p>\n")},
    {"IndentsAndTabs",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       ParagraphLook look;
       look.headingIndent = 1;
       look.block = IndentMode::LeftRight;
       look.blockStops = 1;
       look.firstLineTabs = 1;
       w.ParagraphBegin(look);
       w.Text("in");
       Indent(w);
       w.Text("on");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p class=\"l3 r1\">\tin\ton</p>\n")},
    // Once text has gone out, a tab waits for the next text, whatever look
    // that text has.
    {"TabsAfterText",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.Text("a");
       Tabs(w, 1);
       w.Text("b");
       w.AttributeOn(Attribute::Bold);
       Tabs(w, 2);
       w.Text("c");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>a\tb<b>\t\tc</b></p>\n")},
    // The style sheet's classes end at 20 stops (10 in); a wider margin
    // takes the widest.
    {"WideMarginsTakeTheWidestClass",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       BothMargins(w, 25);
       w.Text("x");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p class=\"l20 r20\">x</p>\n")},
    {"EmptyLinesKeepTheirHeight",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.ParagraphBreak();
       w.LineSpacing(2);
       w.ParagraphBreak();
     },
     Main(kFirst + "<p><br></p>\n<p class=\"d\"><br></p>\n")},
    {"LooksNestAndCloseOnlyWhatChanges",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.AttributeOn(Attribute::Underline);
       w.Text("a");
       w.AttributeOn(Attribute::Bold);
       w.Text("b");
       w.AttributeOff(Attribute::Underline);
       w.Text("c");
       w.Script(ScriptMark::Raise);
       w.Text("2");
       w.Script(ScriptMark::Lower);
       w.Script(ScriptMark::Lower);
       w.Text("i");
       w.AttributeOff(Attribute::Bold);
       w.Script(ScriptMark::Raise);
       w.LineBreak();
       w.Text("d");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p><u>a<b>b</b></u><b>c<sup>2</sup><sub>i</sub></b> d</p>\n")},
    {"LooksOpenAcrossLinesCloseAtTheParagraphsEnd",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.AttributeOn(Attribute::Bold);
       w.Text("one");
       w.LineBreak();
       w.Text("two");
       w.ParagraphBreak();
       w.Text("three");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p><b>one two</b></p>\n<p><b>three</b></p>\n")},
    {"TextIsEscapedAndControlBytesDropped",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.Text("a<b>&c\x01\x0E\x7F\td \"q\"");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>a&lt;b&gt;&amp;c\td \"q\"</p>\n")},
    {"CharactersEntitiesAndSigns",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.Text("well");
       w.Hyphen();
       w.Text("known co");
       w.SoftHyphen();
       w.Text("op Unit");
       w.HardSpace();
       w.Text("4 ");
       w.SignCharacter(Sign::Section);
       w.SignCharacter(Sign::Paragraph);
       w.Character(U'\u00E9');
       w.Character(U'\u03B1');
       w.Character(U'\u25A0');
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>well-known co&shy;op Unit&nbsp;4 \xC2\xA7\xC2\xB6\xC3\xA9\xCE\xB1\xE2\x96\xA0</p>\n")},
    // Every character as itself in UTF-8, but "?" for what a page cannot
    // hold as text: a C1 control, a surrogate, a noncharacter.
    {"CharactersAsUtf8AndWhatNoPageHoldsAsQuestionMarks",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       for (const char32_t c : {U'\u03B3', U'\u2014', U'\u4E2D', U'\U0001D11E', char32_t{0x85}, char32_t{0xD800},
                                char32_t{0xFFFE}, char32_t{0x110000}}) {
         w.Character(c);
       }
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>\xCE\xB3\xE2\x80\x94\xE4\xB8\xAD\xF0\x9D\x84\x9E????" "</p>\n")},
    // A soft return is flow: one blank between the lines' words, however
    // the first line ended, but none after a soft hyphen, whose word goes on.
    {"SoftReturnsFlow",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.Text("one");
       w.LineBreak();
       w.Text("two ");
       w.LineBreak();
       w.Text("three co");
       w.SoftHyphen();
       w.LineBreak();
       w.Text("operate");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>one two three co&shy;operate</p>\n")},
    {"FootnoteInText",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.Text("See");
       Note(w, "the note");
       w.Text(" here");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p>See<sup><a href=\"#n1\" id=\"m1\">1</a></sup> here</p>\n") +
         Notes("<li id=\"n1\"><p>the note <a href=\"#m1\">" + kBack + "</p>\n</li>\n")},
    {"FootnoteOfTwoParagraphsAndAnEmptyOne",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.AttributeOn(Attribute::Underline);
       w.Text("a");
       w.FootnoteBegin();
       w.Text("one");
       w.ParagraphBreak();
       w.AttributeOn(Attribute::Bold);
       w.Text("two");
       w.FootnoteEnd();
       w.Text("b");
       w.FootnoteBegin();
       w.FootnoteEnd();
       w.ParagraphBreak();
     },
     Main(kFirst + "<p><u>a</u><sup><a href=\"#n1\" id=\"m1\">1</a></sup><u>b</u><sup><a href=\"#n2\" id=\"m2\">2</a></sup></p>\n") +
         Notes("<li id=\"n1\"><p>one</p>\n<p><b>two</b> <a href=\"#m1\">" + kBack + "</p>\n</li>\n" +
               "<li id=\"n2\"><p> <a href=\"#m2\">" + kBack + "</p>\n</li>\n")},
    // The driver writes a paragraph's start codes after a footnote that
    // begins it: the mark stands where the first line starts, the text at
    // the indent.
    {"FootnotesThatBeginAParagraph",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       Note(w, "x");
       Note(w, "y");
       Indent(w);
       w.Text("after");
       w.ParagraphBreak();
     },
     Main(kFirst + "<p class=\"l1 f-1\"><sup><a href=\"#n1\" id=\"m1\">1</a></sup><sup><a href=\"#n2\" id=\"m2\">2</a></sup>"
          "\tafter</p>\n") +
         Notes("<li id=\"n1\"><p>x <a href=\"#m1\">" + kBack + "</p>\n</li>\n<li id=\"n2\"><p>y <a href=\"#m2\">" +
               kBack + "</p>\n</li>\n")},
    {"FootnoteInAHeading",
     [](DocumentWriter& w) {
       HeadingStart fixed;
       fixed.numbering = Numbering::Fixed;
       w.HeadingBegin(fixed);
       w.Text("Head");
       Note(w, "n");
       w.ParagraphBreak();
     },
     Main("<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tHead<sup><a href=\"#n1\" id=\"m1\">1</a></sup></h2>\n") +
         Notes("<li id=\"n1\"><p>n <a href=\"#m1\">" + kBack + "</p>\n</li>\n")},
    // The title's lines are one heading in the header; the first empty line
    // ends it and is kept.
    {"CentredTitleOfTwoLines",
     [](DocumentWriter& w) {
       for (const char* line : {"Riverside", "Spring"}) {
         w.CentredLineBegin();
         w.Text(line);
         w.ParagraphBreak();
         w.CentredLineEnd();
       }
       w.ParagraphBreak();
       Heading(w, 0, "Walks");
     },
     "<header><h1 class=\"c\">Riverside<br>Spring</h1></header>\n" +
         Main("<p><br></p>\n<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tWalks</h2>\n")},
    {"TitleWithFootnoteAndSoftReturn",
     [](DocumentWriter& w) {
       w.Text("Club");
       Note(w, "founded 1920");
       w.LineBreak();
       w.Text("news");
       w.ParagraphBreak();
       w.Text("text");
       w.ParagraphBreak();
       Heading(w, 0, "H");
     },
     "<header><h1>Club<sup><a href=\"#n1\" id=\"m1\">1</a></sup><br>news<br>text</h1></header>\n" +
         Main("<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tH</h2>\n") +
         Notes("<li id=\"n1\"><p>founded 1920 <a href=\"#m1\">" + kBack + "</p>\n</li>\n")},
};

class HtmlMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(HtmlMarkup, IsWrittenAsMeant) {
  // Besides the body, the whole page is checked, which also covers the head that Body cuts away.
  const std::string page = WritePage(GetParam().calls);
  EXPECT_EQ(Body(page), GetParam().body);
  EXPECT_EQ(PageProblem(page), "");
}

INSTANTIATE_TEST_SUITE_P(Calls, HtmlMarkup, testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HtmlNumbers, LabelsCountOnAndStartAgainBelowAHigherLevel) {
  struct Count {
    int level;
    int count;
    const char* label;
  };
  // Roman numerals run up to 3999, and 4000 falls back to digits. Letters go on after Z as AA: 53
  // is twice 26 plus 1, hence BA.
  const Count counts[] = {{0, 4, "IV."},   {0, 9, "IX."},     {0, 14, "XIV."},  {0, 49, "XLIX."}, {0, 1994, "MCMXCIV."}, {0, 3999, "MMMCMXCIX."}, {0, 4000, "4000."},
                          {1, 26, "Z."},   {1, 27, "AA."},    {1, 53, "BA."},   {2, 12, "12."},   {3, 28, "ab."},
                          {4, 10, "(10)"}, {5, 27, "(aa)"},   {6, 4, "iv)"},    {7, 2, "b)"},     {8, 3, "(iii)"}};
  // Counters start fresh for each row and the heading is counted c.count times, so h ends up
  // holding the last label. A count must be at least 1, or h would never be set.
  for (const Count& c : counts) {
    HeadingNumbers numbers;
    NumberedHeading h;
    for (int i = 0; i < c.count; ++i) h = CountHeading(numbers, c.level);
    EXPECT_EQ(h.label, c.label) << "heading " << c.count << " at level " << c.level;
  }
  HeadingNumbers numbers;
  CountHeading(numbers, 1);
  CountHeading(numbers, 1);
  // Level 1 stands at B here; counting a higher level clears it, so the next one is A and not C.
  CountHeading(numbers, 0);
  EXPECT_EQ(CountHeading(numbers, 1).label, "A.");
}

TEST(HtmlTitle, IsTheTitlesTextOrElseTheOutlinesName) {
  struct TitleCase {
    const char* name;
    Calls calls;
    const char* outlineName;
    std::string title;
  };
  const TitleCase cases[] = {
      {"centred lines", [](DocumentWriter& w) {
         w.CentredLineBegin();
         w.Text("Annual  <Report>");
         w.ParagraphBreak();
         w.CentredLineEnd();
         w.CentredLineBegin();
         w.Text("2024");
         Note(w, "note words stay out");
         w.ParagraphBreak();
         w.CentredLineEnd();
         w.ParagraphBreak();
       }, "IN.TXT", "Annual &lt;Report&gt; 2024"},
      {"no title", [](DocumentWriter& w) { Heading(w, 0, "H"); }, "R&D.TXT", "R&amp;D.TXT"},
      {"an empty title line", [](DocumentWriter& w) { w.ParagraphBreak(); }, "NOTES.TXT", "NOTES.TXT"},
      {"a DOS name's own characters", [](DocumentWriter& w) { Heading(w, 0, "H"); }, "CAF\x82.TXT",
       "CAF\xC3\xA9.TXT"},
      {"a host name in UTF-8", [](DocumentWriter& w) { Heading(w, 0, "H"); }, "caf\xC3\xA9.txt",
       "caf\xC3\xA9.txt"},
      {"a hard space and a tab", [](DocumentWriter& w) {
         Tabs(w, 1);
         w.Text("Unit");
         w.HardSpace();
         w.Text("4");
         w.ParagraphBreak();
         w.ParagraphBreak();
       }, "IN.TXT", "Unit 4"},
  };
  for (const TitleCase& c : cases) {
    const std::string page = WritePage(c.calls, End::Finish, c.outlineName);
    const std::size_t from = page.find("<title>") + 7;
    EXPECT_EQ(page.substr(from, page.find("</title>") - from), c.title) << c.name;
  }
}

// A title that never ends holds the page's start only so long: the head
// takes the title's first bytes, and nothing of the text is lost.
TEST(HtmlTitle, ALongTitleIsCutInTheHeadAndKeptWholeInTheHeader) {
  std::string line;
  for (int i = 0; i < 2000; ++i) line += "word " + std::to_string(i) + " ";
  const std::string page = WritePage([&](DocumentWriter& w) {
    for (int i = 0; i < 4; ++i) {
      w.Character(U'\u00E9');
      w.Text(line);
      w.LineBreak();
    }
    w.ParagraphBreak();
  });
  EXPECT_EQ(PageProblem(page), "");
  const std::string title = ElementText(page, "title");
  EXPECT_LE(title.size(), 200u);
  EXPECT_GE(title.size(), 190u);
  EXPECT_EQ(title.rfind("\xC3\xA9word 0 word 1 ", 0), 0u);
  EXPECT_EQ(ElementText(page, "h1").size(), 4 * (2 + line.size()));
}

TEST(HtmlEnds, AStopOrAFailureClosesThePageAndListsTheNotesSoFar) {
  for (End end : {End::Stopped, End::Failed}) {
    const std::string page = WritePage(
        [](DocumentWriter& w) {
          Heading(w, 0, "H");
          w.AttributeOn(Attribute::Bold);
          w.Text("a");
          Note(w, "first");
          w.FootnoteBegin();
          w.Text("gathered");
        },
        end);
    EXPECT_EQ(PageProblem(page), "");
    EXPECT_EQ(Body(page),
              Main("<h2 id=\"s1\" class=\"l1 f-1\"><span class=\"n\">I.</span>\tH</h2>\n"
                   "<p><b>a</b><sup><a href=\"#n1\" id=\"m1\">1</a></sup><sup><a href=\"#n2\" id=\"m2\">2</a></sup></p>\n") +
                  Notes("<li id=\"n1\"><p>first <a href=\"#m1\">" + kBack + "</p>\n</li>\n<li id=\"n2\"><p>gathered <a href=\"#m2\">" +
                        kBack + "</p>\n</li>\n"));
  }
  const std::string inTitle = WritePage([](DocumentWriter& w) { w.Text("Tit"); }, End::Stopped);
  EXPECT_EQ(Body(inTitle), "<header><h1>Tit</h1></header>\n" + Main(""));
}

TEST(HtmlEnds, AnEndBeforeTheBeginningWritesNothing) {
  for (End end : {End::Finish, End::Stopped, End::Failed}) {
    // Built here and not through WritePage, which would call Begin.
    MemoryWriter w(DocumentFormat::Html);
    if (end == End::Finish) w.writer->Finish();
    else if (end == End::Stopped) w.writer->Stopped();
    else w.writer->Failed();
    EXPECT_EQ(w.document, "");
  }
}

// Notes beyond the spill's memory wait in its file and come back whole and
// in order, after main text that went out meanwhile.
TEST(HtmlNotes, ManyNotesComeBackInOrder) {
  const std::string noteText(3000, 'n');
  const std::string page = WritePage([&](DocumentWriter& w) {
    for (int i = 1; i <= 300; ++i) {
      w.Text("text " + std::to_string(i));
      Note(w, std::to_string(i) + noteText);
      w.ParagraphBreak();
    }
  });
  EXPECT_EQ(PageProblem(page), "");
  const ShownWords words = PageWords(page);
  ASSERT_EQ(words.notes.size(), 300u);
  for (int i = 1; i <= 300; ++i) EXPECT_EQ(words.notes[static_cast<std::size_t>(i - 1)].text, std::to_string(i) + noteText);
  EXPECT_NE(page.find("<li id=\"n300\">"), std::string::npos);
}

}  // namespace

namespace {

// Plain text is found sixteen, eight or four bytes at a time: a byte to
// escape or drop is seen at every place in pieces of every length.
TEST(HtmlText, EveryPlaceOfEveryLengthIsEscaped) {
  struct Special {
    char byte;
    std::string markup;
  };
  // The tab is the odd one here: a control byte that has to come through unchanged.
  const Special specials[] = {{'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"},
                              {'\x01', ""},  {'\x7F', ""},  {'\t', "\t"}, {'\x1F', ""}};
  // Lengths up to 40 reach past two pieces of sixteen and one of eight, and take in leftovers of
  // each size: 31, for one, is 16 + 8 + 4 + 3.
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (const Special& s : specials) {
        std::string text(length, 'a');
        text[at] = s.byte;
        Markup out;
        AppendHtmlTextQuickly(out, text);
        // With length 5, place 2 and '<' this is "aa&lt;aa".
        const std::string expected = std::string(at, 'a') + s.markup + std::string(length - at - 1, 'a');
        // The byte is shown as a number because most of these characters cannot be read in a
        // message. ASSERT ends the test at the first mismatch among the thousands of combinations.
        ASSERT_EQ(std::string(out.View()), expected) << "length " << length << ", byte " << int(s.byte) << " at " << at;
      }
    }
  }
}

}  // namespace

namespace {

// Spacing, centring and a heading's protection go on from paragraph to
// paragraph until they end; the next paragraph after that has none of them.
TEST(HtmlPlaces, SpacingCentringAndProtectionGoOnToTheNextParagraph) {
  const std::string page = WritePage([](DocumentWriter& w) {
    w.Text("Title");
    w.ParagraphBreak();
    w.ParagraphBreak();
    w.LineSpacing(2);
    w.CentredLineBegin();
    HeadingStart protectedHeading;
    protectedHeading.protect = true;
    w.HeadingBegin(protectedHeading);
    w.Text("one");
    w.ParagraphBreak();
    w.Text("two");
    w.ParagraphBreak();
    w.CentredLineEnd();
    w.HeadingEnd();
    w.LineSpacing(1);
    w.Text("three");
    w.ParagraphBreak();
  });
  EXPECT_NE(Body(page).find("<h2 id=\"s1\" class=\"l1 f-1 d c k\"><span class=\"n\">I.</span>\tone</h2>\n"
                            "<p class=\"d c k\">two</p>\n<p>three</p>\n"),
            std::string::npos)
      << Body(page);
}

}  // namespace
