// Every code each WordPerfect writer writes, byte for byte in literal hex as
// the formats' tables give them, and the 5.0 prefix.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/conversion_harness.h"
#include "writer/make_writer.h"
#include "writer/wp/wp5_prefix.h"

namespace {

// What one call, or a few, add to a fresh writer's document.
std::string Written(DocumentFormat format, const std::function<void(DocumentWriter&)>& calls) {
  MemoryWriter w(format);
  calls(*w.writer);
  // The document is read only after Finish, so a case's bytes include whatever that adds. The 5.0
  // column shows no prefix: a lone HardReturn gives just 0A.
  w.writer->Finish();
  return Hex(w.document);
}

struct CodeCase {
  const char* name;
  std::function<void(DocumentWriter&)> calls;
  std::string wp42;
  std::string wp5;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class Codes : public testing::TestWithParam<CodeCase> {};

TEST_P(Codes, AreWrittenAsTheFormatsGiveThem) {
  // EXPECT rather than ASSERT lets the 5.0 check run when the 4.2 one fails, and the text after it
  // tells which format differed.
  EXPECT_EQ(Written(DocumentFormat::Wp42, GetParam().calls), GetParam().wp42) << "WordPerfect 4.2";
  EXPECT_EQ(Written(DocumentFormat::Wp5, GetParam().calls), GetParam().wp5) << "WordPerfect 5.0";
}

// The codes of each version that the events place, as the formats give them.
const std::string kTab42 = "09";
const std::string kTab5 = "C1 00 00 00 00 00 00 00 C1";
const std::string kIndent42 = "CC 00 00 CC";
const std::string kIndent5 = "C2 00 00 00 00 00 00 00 00 00 C2";
const std::string kIndentEnd42 = "DE 00 00 DE";
const std::string kIndentEnd5 = "C6 00 00 00 00 C6";
const std::string kProtectOn42 = "EC 00 00 EC";
const std::string kProtectOn5 = "C5 00 00 00 C5";
const std::string kProtectOff42 = "EC 01 00 EC";
const std::string kProtectOff5 = "C5 01 00 00 C5";
const std::string kNumber42 = "EF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF";
const std::string kNumber5 = "D8 01 18 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18 00 01 D8";
const std::string kNote42 = "E2 00 00 00 01 01 01 01 FF 00 00 8D";
const std::string kNoteEnd42 = "E2";

HeadingStart Heading(int level, Numbering numbering = Numbering::Automatic) {
  HeadingStart h;
  h.level = level;
  h.numbering = numbering;
  return h;
}

ParagraphLook Look(int headingIndent, IndentMode block = IndentMode::None, int blockStops = 0, int tabs = 0) {
  ParagraphLook look;
  look.headingIndent = headingIndent;
  look.block = block;
  look.blockStops = blockStops;
  look.firstLineTabs = tabs;
  return look;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Codes,
    testing::Values(
        CodeCase{"ParagraphBreak", [](DocumentWriter& w) { w.ParagraphBreak(); }, "0A", "0A"},
        CodeCase{"LineBreak", [](DocumentWriter& w) { w.LineBreak(); }, "0D", "0D"},
        CodeCase{"PageBreak", [](DocumentWriter& w) { w.PageBreak(); }, "0C", "0C"},
        CodeCase{"FirstLineTab", [](DocumentWriter& w) { w.ParagraphBegin(Look(-1, IndentMode::None, 0, 1)); }, kTab42,
                 kTab5},
        CodeCase{"Spacing1", [](DocumentWriter& w) { w.LineSpacing(1); }, "C1 00 02 C1",
                 "D0 02 08 00 00 00 00 01 08 00 02 D0"},
        CodeCase{"Spacing2", [](DocumentWriter& w) { w.LineSpacing(2); }, "C1 00 04 C1",
                 "D0 02 08 00 00 00 00 02 08 00 02 D0"},
        CodeCase{"CentredLine",
                 [](DocumentWriter& w) {
                   w.CentredLineBegin();
                   w.CentredLineEnd();
                 },
                 "C3 00 00 00 C3 83", "C1 E0 00 00 00 00 00 00 C1 83"},
        // The centre code leaves the tab code as it was.
        CodeCase{"CentredLineThenTab",
                 [](DocumentWriter& w) {
                   w.CentredLineBegin();
                   w.ParagraphBegin(Look(-1, IndentMode::None, 0, 1));
                 },
                 "C3 00 00 00 C3 09", "C1 E0 00 00 00 00 00 00 C1 " + kTab5},
        CodeCase{"HeadingAutomaticLevel0", [](DocumentWriter& w) { w.HeadingBegin(Heading(0)); },
                 kNumber42 + " " + kIndent42, kNumber5 + " " + kIndent5},
        CodeCase{"HeadingFixedLevel1", [](DocumentWriter& w) { w.HeadingBegin(Heading(1, Numbering::Fixed)); },
                 "EF 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF " + kIndent42,
                 "D8 01 18 00 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18 00 01 D8 " + kIndent5},
        // Protection around it, its number's tabs before the number, the
        // text's leading tabs after the indent.
        CodeCase{"HeadingProtectedAndIndentedEnds",
                 [](DocumentWriter& w) {
                   HeadingStart h = Heading(0);
                   h.protect = true;
                   h.numberIndent = 2;
                   h.firstLineTabs = 1;
                   w.HeadingBegin(h);
                   w.HeadingEnd();
                 },
                 kProtectOn42 + " 09 09 " + kNumber42 + " " + kIndent42 + " 09 " + kIndentEnd42 + " " + kProtectOff42,
                 kProtectOn5 + " " + kTab5 + " " + kTab5 + " " + kNumber5 + " " + kIndent5 + " " + kTab5 + " " +
                     kIndentEnd5 + " " + kProtectOff5},
        CodeCase{"HeadingEndsWithoutProtection",
                 [](DocumentWriter& w) {
                   w.HeadingBegin(Heading(0));
                   w.HeadingEnd();
                 },
                 kNumber42 + " " + kIndent42 + " " + kIndentEnd42, kNumber5 + " " + kIndent5 + " " + kIndentEnd5},
        // A heading still open at the end has its protection switched off.
        CodeCase{"ProtectionOpenAtTheEnd",
                 [](DocumentWriter& w) {
                   HeadingStart h = Heading(0);
                   h.protect = true;
                   w.HeadingBegin(h);
                 },
                 kProtectOn42 + " " + kNumber42 + " " + kIndent42 + " " + kProtectOff42,
                 kProtectOn5 + " " + kNumber5 + " " + kIndent5 + " " + kProtectOff5},
        CodeCase{"ParagraphIndentedToItsHeading",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(2));
                   w.ParagraphEnd();
                 },
                 "09 09 " + kIndent42 + " " + kIndentEnd42, kTab5 + " " + kTab5 + " " + kIndent5 + " " + kIndentEnd5},
        CodeCase{"LeftRightBlock",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(-1, IndentMode::LeftRight, 2));
                   w.ParagraphEnd();
                 },
                 "E0 00 0A E0 E0 00 0A E0 " + kIndentEnd42,
                 "C2 01 00 00 00 00 00 00 00 00 C2 C2 01 00 00 00 00 00 00 00 00 C2 " + kIndentEnd5},
        CodeCase{"LeftBlockAfterTheHeadingsIndent",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(0, IndentMode::Left, 1));
                   w.ParagraphEnd();
                 },
                 kIndent42 + " " + kIndent42 + " " + kIndentEnd42, kIndent5 + " " + kIndent5 + " " + kIndentEnd5},
        // "@L0" writes no indent and still ends one.
        CodeCase{"EmptyBlockStillEnds",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(-1, IndentMode::Left, 0));
                   w.ParagraphEnd();
                 },
                 kIndentEnd42, kIndentEnd5},
        CodeCase{"PlainParagraphOwesNothing",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(-1));
                   w.ParagraphEnd();
                 },
                 "", ""},
        // A heading's end leaves a block's indent end owed to the next
        // paragraph's end.
        CodeCase{"BlockEndOwedPastAHeadingsEnd",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(-1, IndentMode::Left, 0));
                   w.HeadingBegin(Heading(0));
                   w.HeadingEnd();
                   w.ParagraphBegin(Look(-1));
                   w.ParagraphEnd();
                 },
                 kNumber42 + " " + kIndent42 + " " + kIndentEnd42 + " " + kIndentEnd42,
                 kNumber5 + " " + kIndent5 + " " + kIndentEnd5 + " " + kIndentEnd5},
        CodeCase{"EmptyFootnote",
                 [](DocumentWriter& w) {
                   w.FootnoteBegin();
                   w.FootnoteEnd();
                 },
                 kNote42 + " " + kNoteEnd42,
                 "D6 00 14 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 14 00 00 D6"},
        CodeCase{"FootnoteOfTwoBytes",
                 [](DocumentWriter& w) {
                   w.FootnoteBegin();
                   w.Text("ab");
                   w.FootnoteEnd();
                 },
                 kNote42 + " 61 62 " + kNoteEnd42,
                 "D6 00 16 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 61 62 16 00 00 D6"},
        // A footnote owes nothing that the last one's block left open, and
        // main text's block goes on owing its end.
        CodeCase{"FootnoteOwesNoEarlierFootnotesBlock",
                 [](DocumentWriter& w) {
                   w.ParagraphBegin(Look(-1, IndentMode::Left, 0));
                   w.FootnoteBegin();
                   w.ParagraphBegin(Look(-1, IndentMode::Left, 0));
                   w.FootnoteEnd();
                   w.FootnoteBegin();
                   w.ParagraphEnd();
                   w.FootnoteEnd();
                   w.ParagraphEnd();
                 },
                 kNote42 + " " + kNoteEnd42 + " " + kNote42 + " " + kNoteEnd42 + " " + kIndentEnd42,
                 "D6 00 14 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 14 00 00 D6 "
                 "D6 00 14 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 14 00 00 D6 " + kIndentEnd5},
        CodeCase{"Text", [](DocumentWriter& w) { w.Text("a-b"); }, "61 2D 62", "61 2D 62"},
        CodeCase{"Hyphen", [](DocumentWriter& w) { w.Hyphen(); }, "A9", "A9"},
        CodeCase{"SoftHyphen", [](DocumentWriter& w) { w.SoftHyphen(); }, "AC", "AC"},
        CodeCase{"HardSpace", [](DocumentWriter& w) { w.HardSpace(); }, "A0", "A0"},
        CodeCase{"SectionSign", [](DocumentWriter& w) { w.SignCharacter(Sign::Section); }, "E1 15 E1",
                 "C0 06 04 C0"},
        CodeCase{"ParagraphSign", [](DocumentWriter& w) { w.SignCharacter(Sign::Paragraph); }, "E1 14 E1",
                 "C0 05 04 C0"},
        CodeCase{"UnderlineOnOff",
                 [](DocumentWriter& w) {
                   w.AttributeOn(Attribute::Underline);
                   w.AttributeOff(Attribute::Underline);
                 },
                 "94 95", "C3 0E C3 C4 0E C4"},
        CodeCase{"BoldOnOff",
                 [](DocumentWriter& w) {
                   w.AttributeOn(Attribute::Bold);
                   w.AttributeOff(Attribute::Bold);
                 },
                 "9D 9C", "C3 0C C3 C4 0C C4"},
        CodeCase{"Superscript",
                 [](DocumentWriter& w) {
                   w.Script(ScriptMark::Raise);
                   w.Script(ScriptMark::Lower);
                 },
                 "BE BF", "C3 05 C3 C4 05 C4"},
        CodeCase{"Subscript",
                 [](DocumentWriter& w) {
                   w.Script(ScriptMark::Lower);
                   w.Script(ScriptMark::Raise);
                 },
                 "BF BE", "C3 06 C3 C4 06 C4"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// After FF and "WPC" come four bytes that hold 42 hex, low byte first: 66, the length of the
// prefix itself and the offset where the text begins. The two must change together.
TEST(Wp5Prefix, SixtySixBytes) {
  const auto prefix = BuildWp5Prefix();
  // The size is passed because the prefix is full of zero bytes, at which a plain C string would
  // end.
  EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(prefix.data()), prefix.size())),
            "FF 57 50 43 42 00 00 00 01 0A 00 00 00 00 00 00 FB FF 05 00 32 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST(Wp5Prefix, OneHeadingFollowsAtOffset66) {
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n", Wp5);
  // This must stop the test, since substr throws when its start lies beyond the end of the string.
  ASSERT_GT(r.document.size(), 66u);
  EXPECT_EQ(Hex(r.document.substr(0, 8)), "FF 57 50 43 42 00 00 00");
  // The heading's number code follows the prefix with no gap; these are the first four bytes of
  // the 5.0 number codes in the table.
  EXPECT_EQ(Hex(r.document.substr(66, 4)), "D8 01 18 00");
}

TEST(Wp5Prefix, Wp42HasNone) {
  // Without a format argument the conversion writes 4.2, whose document begins at once with the
  // number code.
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n");
  EXPECT_EQ(Hex(r.document.substr(0, 2)), "EF 00");
}

TEST(Writers, NumberTheirOwnDeepestLevel) {
  Console console;
  std::string document;
  ByteFile out;
  // The writers need an output to be made with; a string serves, so no file is created.
  UseMemoryFile(out, &document);
  EXPECT_EQ(MakeWriter(DocumentFormat::Wp42, out, console)->MaxLevel(), 6);
  EXPECT_EQ(MakeWriter(DocumentFormat::Wp5, out, console)->MaxLevel(), 8);
}

}  // namespace
