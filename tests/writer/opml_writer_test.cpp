// The OPML writer driven by its calls alone: where each piece of text goes
// (a heading's text, its note, the title's outline), the line ends of a
// note, footnotes at the end of their heading's note, escaping, the whole
// outline that a stop or a failure leaves, and notes too many for memory.
// Expected markup is written out here by hand.
#include "writer/opml/opml_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/conversion_harness.h"
#include "support/opml_reader.h"

namespace {

using Calls = std::function<void(DocumentWriter&)>;

enum class End { Finish, Stopped, Failed };

std::string WriteOutline(const Calls& calls, End end = End::Finish) {
  MemoryWriter w(DocumentFormat::Opml, "IN.TXT");
  w.writer->Begin();
  calls(*w.writer);
  if (end == End::Finish) w.writer->Finish();
  else if (end == End::Stopped) w.writer->Stopped();
  else w.writer->Failed();
  return w.document;
}

// What stands between the body's tags, once the document is found whole.
std::string Body(const std::string& document) {
  const std::string problem = OpmlProblem(document);
  if (!problem.empty()) return problem + " in: " + document;
  const std::size_t from = document.find("<body>\n");
  const std::size_t to = document.rfind("</body>\n</opml>\n");
  return document.substr(from + 7, to - from - 7);
}

void Heading(DocumentWriter& w, int level, std::string_view text) {
  HeadingStart start;
  start.level = level;
  w.HeadingBegin(start);
  w.Text(text);
  w.ParagraphBreak();
  w.HeadingEnd();
}

void Paragraph(DocumentWriter& w, std::string_view text) {
  w.ParagraphBegin({});
  w.Text(text);
  w.ParagraphBreak();
  w.ParagraphEnd();
}

void Note(DocumentWriter& w, std::string_view text) {
  w.FootnoteBegin();
  w.Text(text);
  w.FootnoteEnd();
}

struct MarkupCase {
  const char* name;
  Calls calls;
  std::string body;
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

const MarkupCase kMarkup[] = {
    {"TitleLinesAreOneTextAndTextBeforeTheFirstHeadingItsNote",
     [](DocumentWriter& w) {
       w.CentredLineBegin();
       w.Text("Walks");
       w.ParagraphBreak();
       w.CentredLineEnd();
       w.Text("and talks");
       w.ParagraphBreak();
       w.ParagraphBreak();
       Paragraph(w, "Before.");
       Heading(w, 0, "H");
     },
     "<outline text=\"Walks and talks\" _note=\"Before.\"/>\n<outline text=\"I. H\">\n</outline>\n"},
    {"TextWithoutATitleStandsInAnOutlineNamedAsTheDocument",
     [](DocumentWriter& w) {
       w.ParagraphBreak();
       Paragraph(w, "Words.");
     },
     "<outline text=\"IN.TXT\" _note=\"Words.\"/>\n"},
    {"ParagraphsAreLinesOfTheNoteAndEmptyLinesOnlyBetweenText",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.ParagraphBreak();
       Paragraph(w, "one");
       w.ParagraphBreak();
       Paragraph(w, "two");
       w.ParagraphBegin({});
       w.Text("three");
       w.LineBreak();
       w.Text("lines");
       w.ParagraphBreak();
       w.ParagraphBreak();
     },
     "<outline text=\"I. H\" _note=\"one&#10;&#10;two&#10;three lines\">\n</outline>\n"},
    {"ASkippedLevelNestsUnderTheHeadingAbove",
     [](DocumentWriter& w) {
       Heading(w, 0, "a");
       Heading(w, 2, "b");
       Heading(w, 1, "c");
       Heading(w, 0, "d");
     },
     "<outline text=\"I. a\">\n<outline text=\"1. b\">\n</outline>\n<outline text=\"A. c\">\n</outline>\n"
     "</outline>\n<outline text=\"II. d\">\n</outline>\n"},
    {"FootnotesEndTheirHeadingsNoteInTurn",
     [](DocumentWriter& w) {
       w.HeadingBegin({});
       w.Text("H");
       Note(w, "in the heading");
       w.ParagraphBreak();
       w.HeadingEnd();
       w.ParagraphBegin({});
       w.Text("text");
       Note(w, "a");
       w.Text(" more");
       w.ParagraphBreak();
       Heading(w, 0, "next");
       w.ParagraphBegin({});
       Note(w, "first");
       w.Text(" then");
       w.ParagraphBreak();
     },
     "<outline text=\"I. H[1]\" _note=\"text[2] more&#10;[1] in the heading&#10;[2] a\">\n</outline>\n"
     "<outline text=\"II. next\" _note=\"[3] then&#10;[3] first\">\n</outline>\n"},
    {"ANoteWithoutTextHoldsItsFootnotesAlone",
     [](DocumentWriter& w) {
       w.HeadingBegin({});
       w.Text("H");
       w.FootnoteBegin();
       w.Text("two");
       w.ParagraphBreak();
       w.Text("paragraphs");
       w.FootnoteEnd();
       w.ParagraphBreak();
       w.HeadingEnd();
     },
     "<outline text=\"I. H[1]\" _note=\"[1] two paragraphs\">\n</outline>\n"},
    {"LooksAreDroppedAndCharactersAreUnicode",
     [](DocumentWriter& w) {
       Heading(w, 0, "H");
       w.ParagraphBegin({});
       w.AttributeOn(Attribute::Bold);
       w.Text("bold");
       w.AttributeOff(Attribute::Bold);
       w.Script(ScriptMark::Raise);
       w.Text("2");
       w.Script(ScriptMark::Lower);
       w.HardSpace();
       w.Text("co");
       w.SoftHyphen();
       w.LineBreak();
       w.Text("op ten");
       w.Hyphen();
       w.Text("year ");
       w.SignCharacter(Sign::Section);
       w.Character(U'\u00E9');
       w.PageBreak();
       w.Text("<&>\"");
       w.ParagraphBreak();
     },
     "<outline text=\"I. H\" _note=\"bold2\xC2\xA0" "co\xC2\xADop ten-year \xC2\xA7\xC3\xA9&lt;&amp;&gt;&quot;\">\n"
     "</outline>\n"},
};

class OpmlMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(OpmlMarkup, IsWrittenAsMeant) { EXPECT_EQ(Body(WriteOutline(GetParam().calls)), GetParam().body); }

INSTANTIATE_TEST_SUITE_P(Cases, OpmlMarkup, testing::ValuesIn(kMarkup),
                         [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(OpmlHead, NamesTheTitleOrElseTheOutline) {
  std::string title;
  ReadOpml(WriteOutline([](DocumentWriter& w) { w.Text("A & B"); }), &title);
  EXPECT_EQ(title, "A & B");
  ReadOpml(WriteOutline([](DocumentWriter& w) { Heading(w, 0, "H"); }), &title);
  EXPECT_EQ(title, "IN.TXT");
  // An empty outline still has the outline element that OPML asks for.
  EXPECT_EQ(Body(WriteOutline([](DocumentWriter&) {})), "<outline text=\"IN.TXT\"/>\n");
}

TEST(OpmlEnds, AStopOrAFailureClosesTheOutlineWithTheNotesSoFar) {
  for (End end : {End::Stopped, End::Failed}) {
    const std::string document = WriteOutline(
        [](DocumentWriter& w) {
          Heading(w, 0, "H");
          Heading(w, 1, "I");
          w.ParagraphBegin({});
          w.Text("a");
          Note(w, "first");
          w.FootnoteBegin();
          w.Text("gathered");
        },
        end);
    EXPECT_EQ(Body(document), "<outline text=\"I. H\">\n<outline text=\"A. I\" _note=\"a[1][2]&#10;[1] first&#10;[2] gathered\">\n"
                              "</outline>\n</outline>\n");
  }
  EXPECT_EQ(Body(WriteOutline([](DocumentWriter& w) { w.Text("Tit"); }, End::Stopped)), "<outline text=\"Tit\"/>\n");
}

TEST(OpmlEnds, AnEndBeforeTheBeginningWritesNothing) {
  for (End end : {End::Finish, End::Stopped, End::Failed}) {
    MemoryWriter w(DocumentFormat::Opml);
    if (end == End::Finish) w.writer->Finish();
    else if (end == End::Stopped) w.writer->Stopped();
    else w.writer->Failed();
    EXPECT_EQ(w.document, "");
  }
}

// Notes beyond memory wait in the spill file and come back whole and in
// order, after main text that went out meanwhile; a title longer than the
// head waits for is cut there and kept whole in its outline.
TEST(OpmlNotes, ManyNotesOfOneHeadingComeBackInOrder) {
  const std::string noteText(3000, 'n');
  const std::string document = WriteOutline([&](DocumentWriter& w) {
    Heading(w, 0, "H");
    for (int i = 1; i <= 300; ++i) {
      w.Text("text " + std::string(300, 't'));
      Note(w, std::to_string(i) + noteText);
      w.ParagraphBreak();
    }
    Heading(w, 0, "after");
  });
  const std::vector<OpmlOutline> outlines = ReadOpml(document);
  ASSERT_EQ(OpmlProblem(document), "");
  ASSERT_EQ(outlines.size(), 2u);
  std::string expected;
  for (int i = 1; i <= 300; ++i) expected += "text " + std::string(300, 't') + "[" + std::to_string(i) + "]\n";
  for (int i = 1; i <= 300; ++i) expected += "\n[" + std::to_string(i) + "] " + std::to_string(i) + noteText;
  expected.erase(expected.find("\n\n"), 1);
  EXPECT_EQ(outlines[0].note, expected);
  EXPECT_EQ(outlines[1].text, "II. after");
}

TEST(OpmlHead, ALongTitleIsCutInTheHeadAndKeptWholeInItsOutline) {
  const std::string words(100000, 'w');
  std::string title;
  const std::vector<OpmlOutline> outlines = ReadOpml(WriteOutline([&](DocumentWriter& w) { w.Text(words); }), &title);
  EXPECT_EQ(title, std::string(200, 'w'));
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0].text, words);
}

}  // namespace
