// The Markdown writer driven by its calls alone: blocks, headings and their
// labels, escapes, spans by CommonMark's flanking rules, footnotes, and the
// whole document that a stop leaves. Expected Markdown is written out here
// by hand.
#include "writer/md/md_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/conversion_harness.h"

namespace {

using Calls = std::function<void(DocumentWriter&)>;

std::string WriteMarkdown(const Calls& calls, bool stopped = false) {
  MemoryWriter w(DocumentFormat::Md);
  w.writer->Begin();
  calls(*w.writer);
  if (stopped) w.writer->Stopped();
  else w.writer->Finish();
  return w.document;
}

// An empty line: the end of the title.
void EndTitle(DocumentWriter& w) { w.ParagraphBreak(); }

void Paragraph(DocumentWriter& w, std::string_view text) {
  w.ParagraphBegin({});
  w.Text(text);
  w.ParagraphBreak();
  w.ParagraphEnd();
}

void Heading(DocumentWriter& w, int level, std::string_view text) {
  w.HeadingBegin({.level = level});
  w.Text(text);
  w.ParagraphBreak();
  w.HeadingEnd();
}

struct MdCase {
  const char* name;
  Calls calls;
  const char* expected;
};

void PrintTo(const MdCase& c, std::ostream* os) { *os << c.name; }

const MdCase kCases[] = {
    {"TitleLinesAreOneHeading",
     [](DocumentWriter& w) {
       w.CentredLineBegin();
       w.Text("Annual");
       w.ParagraphBreak();
       w.CentredLineEnd();
       w.Text("Report");
       w.ParagraphBreak();
       EndTitle(w);
       Paragraph(w, "Body.");
     },
     "# Annual Report\n\nBody.\n\n"},
    {"HeadingsTakeOneSignMoreThanTheirLevelUpToSix",
     [](DocumentWriter& w) {
       EndTitle(w);
       for (int level = 0; level < 7; ++level) Heading(w, level, "H");
       Heading(w, 0, "Again");
     },
     "## I. H\n\n### A. H\n\n#### 1. H\n\n##### a. H\n\n###### (1) H\n\n**(a) H**\n\n**i) H**\n\n## II. Again\n\n"},
    {"ASkippedLevelCountsFromOne",
     [](DocumentWriter& w) {
       EndTitle(w);
       Heading(w, 0, "A");
       Heading(w, 2, "B");
     },
     "## I. A\n\n#### 1. B\n\n"},
    {"EmptyParagraphsLeaveNothing",
     [](DocumentWriter& w) {
       EndTitle(w);
       Paragraph(w, "");
       Paragraph(w, "   ");
       Paragraph(w, "x");
     },
     "x\n\n"},
    {"LineStartsThatWouldBeBlocksAreEscaped",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.ParagraphBegin({});
       for (const char* line : {"1. a", "12) b", "- c", "+ d", "> e", "===", "---", "    f", "2.5 g"}) {
         w.Text(line);
         w.LineBreak();
       }
       w.ParagraphBreak();
     },
     "1\\. a\n12\\) b\n\\- c\n\\+ d\n\\> e\n\\===\n\\---\nf\n2\\.5 g\n\n"},
    {"SyntaxCharactersAreEscapedEverywhere",
     [](DocumentWriter& w) {
       EndTitle(w);
       Paragraph(w, "a*b_c`d[e]f<g>h&i!j|k~l^m#n\\o. 1. - + > = Note: x :smile: ::)");
     },
     "a\\*b\\_c\\`d\\[e\\]f\\<g>h\\&i\\!j\\|k\\~l\\^m\\#n\\\\o. 1. - + > = Note: x \\:smile: ::)\n\n"},
    {"TrailingBlanksAreDroppedAndHardSpacesKept",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.ParagraphBegin({});
       w.Text("a  ");
       w.HardSpace();
       w.LineBreak();
       w.Text("\tb");
       w.SoftHyphen();
       w.LineBreak();
       w.Text("  c");
       w.ParagraphBreak();
     },
     "a\xC2\xA0\nb\xC2\xAD" "c\n\n"},
    {"BoldOpensAndClosesBesideItsWords",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.Text("a ");
       w.AttributeOn(Attribute::Bold);
       w.Text(" b ");
       w.AttributeOff(Attribute::Bold);
       w.Text(" c");
       w.ParagraphBreak();
     },
     "a  **b**  c\n\n"},
    {"BoldBesidePunctuationAndALetterIsSetApart",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.Text("x");
       w.AttributeOn(Attribute::Bold);
       w.Text("(y)");
       w.AttributeOff(Attribute::Bold);
       w.Text("z");
       w.ParagraphBreak();
     },
     "x<!-- -->**(y)**<!-- -->z\n\n"},
    {"RedundantSwitchesLeaveNoEmptySpan",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.AttributeOn(Attribute::Bold);
       w.Text("a");
       w.AttributeOff(Attribute::Bold);
       w.AttributeOn(Attribute::Bold);
       w.Text("b");
       w.AttributeOn(Attribute::Underline);
       w.AttributeOff(Attribute::Underline);
       w.AttributeOff(Attribute::Bold);
       w.ParagraphBreak();
     },
     "**ab**\n\n"},
    // The look goes on into the next paragraph, and is opened there again.
    {"SpansNestAndCloseAtTheParagraphsEnd",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.AttributeOn(Attribute::Bold);
       w.Text("a");
       w.AttributeOn(Attribute::Underline);
       w.Text("b");
       w.Script(ScriptMark::Raise);
       w.Text("2");
       w.ParagraphBreak();
       w.Text("c");
       w.ParagraphBreak();
     },
     "**a**<u>**b**<sup>**2**</sup></u>\n\n<u><sup>**c**</sup></u>\n\n"},
    {"FootnotesAreMarksWithTheirNotesAtTheEnd",
     [](DocumentWriter& w) {
       w.Text("Title");
       w.FootnoteBegin();
       w.Text("In the title.");
       w.ParagraphBreak();
       w.FootnoteEnd();
       w.ParagraphBreak();
       EndTitle(w);
       w.HeadingBegin({.level = 0});
       w.Text("Head");
       w.FootnoteBegin();
       w.Text("one");
       w.LineBreak();
       w.Text("- two");
       w.ParagraphBreak();
       w.Text("three");
       w.ParagraphBreak();
       w.FootnoteEnd();
       w.ParagraphBreak();
       w.FootnoteBegin();
       w.FootnoteEnd();
       w.Text(": after");
       w.ParagraphBreak();
     },
     "# Title[^1]\n\n## I. Head[^2]\n\n[^3]\\: after\n\n"
     "[^1]: In the title.\n\n[^2]: one\n    \\- two\n\n    three\n\n[^3]: \xC2\xA0\n\n"},
    {"AHeadingInANoteIsStrongText",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.Text("x");
       w.FootnoteBegin();
       w.HeadingBegin({.level = 0});
       w.Text("In note");
       w.ParagraphBreak();
       w.FootnoteEnd();
       w.ParagraphBreak();
     },
     "x[^1]\n\n[^1]: **I. In note**\n\n"},
    {"CharactersAreUtf8",
     [](DocumentWriter& w) {
       EndTitle(w);
       w.Character(U'\u00E9');
       w.SignCharacter(Sign::Section);
       w.Hyphen();
       w.Character(U'\u2502');
       w.ParagraphBreak();
     },
     "\xC3\xA9\xC2\xA7-\xE2\x94\x82\n\n"},
};

class MdWriterCase : public testing::TestWithParam<MdCase> {};

TEST_P(MdWriterCase, WritesTheExpectedMarkdown) {
  EXPECT_EQ(WriteMarkdown(GetParam().calls), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(MdWriter, MdWriterCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MdCase>& info) { return std::string(info.param.name); });

// A stop inside a footnote keeps main text and the notes, each closed.
TEST(MdWriter, AStopCompletesTheDocumentWithItsOpenNote) {
  const std::string md = WriteMarkdown(
      [](DocumentWriter& w) {
        EndTitle(w);
        w.AttributeOn(Attribute::Bold);
        w.Text("a");
        w.FootnoteBegin();
        w.Text("cut");
      },
      true);
  EXPECT_EQ(md, "**a[^1]**\n\n[^1]: cut\n\n");
}

// Notes beyond what memory holds wait in the spill file and come back whole
// and in order.
TEST(MdWriter, ManyNotesComeBackInOrder) {
  const int notes = 20000;
  const std::string md = WriteMarkdown([&](DocumentWriter& w) {
    EndTitle(w);
    for (int i = 0; i < notes; ++i) {
      w.Text("w");
      w.FootnoteBegin();
      w.Text("note " + std::to_string(i + 1));
      w.FootnoteEnd();
    }
    w.ParagraphBreak();
  });
  std::string expected;
  for (int i = 1; i <= notes; ++i) expected += "w[^" + std::to_string(i) + "]";
  expected += "\n\n";
  for (int i = 1; i <= notes; ++i) expected += "[^" + std::to_string(i) + "]: note " + std::to_string(i) + "\n\n";
  EXPECT_EQ(Difference(md, expected), "");
}

// A note longer than memory holds passes through the spill file whole.
TEST(MdWriter, ALongNoteComesBackWhole) {
  const std::string words(300 * 1000, 'w');
  const std::string md = WriteMarkdown([&](DocumentWriter& w) {
    EndTitle(w);
    w.Text("x");
    w.FootnoteBegin();
    for (std::size_t at = 0; at < words.size(); at += 1000) w.Text(std::string_view(words).substr(at, 1000));
    w.FootnoteEnd();
    w.ParagraphBreak();
  });
  EXPECT_EQ(Difference(md, "x[^1]\n\n[^1]: " + words + "\n\n"), "");
}

// A run that ends before it began leaves no document.
TEST(MdWriter, AnEndBeforeTheBeginningWritesNothing) {
  MemoryWriter w(DocumentFormat::Md);
  w.writer->Stopped();
  EXPECT_EQ(w.document, "");
}

}  // namespace
