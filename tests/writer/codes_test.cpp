// Every code each WordPerfect writer writes, byte for byte in literal hex as
// the formats' tables give them, and the 5.0 prefix.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/conversion_harness.h"
#include "writer/make_writer.h"
#include "writer/wp/wp5_prefix.h"

namespace {

// What one call, or a few, add to a fresh writer's document.
std::string Written(DocumentFormat format, const std::function<void(DocumentWriter&)>& calls) {
  MemoryWriter w(format);
  calls(*w.writer);
  w.writer->Finish();
  return Hex(w.document);
}

struct CodeCase {
  const char* name;
  std::function<void(DocumentWriter&)> calls;
  const char* wp42;
  const char* wp5;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class Codes : public testing::TestWithParam<CodeCase> {};

TEST_P(Codes, AreWrittenAsTheFormatsGiveThem) {
  EXPECT_EQ(Written(DocumentFormat::Wp42, GetParam().calls), GetParam().wp42) << "WordPerfect 4.2";
  EXPECT_EQ(Written(DocumentFormat::Wp5, GetParam().calls), GetParam().wp5) << "WordPerfect 5.0";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Codes,
    testing::Values(
        CodeCase{"HardReturn", [](DocumentWriter& w) { w.HardReturn(); }, "0A", "0A"},
        CodeCase{"SoftReturn", [](DocumentWriter& w) { w.SoftReturn(); }, "0D", "0D"},
        CodeCase{"Tab", [](DocumentWriter& w) { w.Tab(); }, "09", "C1 00 00 00 00 00 00 00 C1"},
        CodeCase{"Spacing1", [](DocumentWriter& w) { w.Spacing(1); }, "C1 00 02 C1",
                 "D0 02 08 00 00 00 00 01 08 00 02 D0"},
        CodeCase{"Spacing2", [](DocumentWriter& w) { w.Spacing(2); }, "C1 00 04 C1",
                 "D0 02 08 00 00 00 00 02 08 00 02 D0"},
        CodeCase{"CenterOn", [](DocumentWriter& w) { w.CenterOn(); }, "C3 00 00 00 C3",
                 "C1 E0 00 00 00 00 00 00 C1"},
        CodeCase{"CenterOff", [](DocumentWriter& w) { w.CenterOff(); }, "83", "83"},
        // The centre code leaves the tab code as it was.
        CodeCase{"CenterThenTab",
                 [](DocumentWriter& w) {
                   w.CenterOn();
                   w.Tab();
                 },
                 "C3 00 00 00 C3 09", "C1 E0 00 00 00 00 00 00 C1 C1 00 00 00 00 00 00 00 C1"},
        CodeCase{"NumberAutomaticLevel0", [](DocumentWriter& w) { w.ParagraphNumber(0, Numbering::Automatic); },
                 "EF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF",
                 "D8 01 18 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18 00 01 D8"},
        CodeCase{"NumberFixedLevel1", [](DocumentWriter& w) { w.ParagraphNumber(1, Numbering::Fixed); },
                 "EF 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF",
                 "D8 01 18 00 81 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18 00 01 D8"},
        CodeCase{"Indent", [](DocumentWriter& w) { w.Indent(); }, "CC 00 00 CC", "C2 00 00 00 00 00 00 00 00 00 C2"},
        CodeCase{"LeftRightIndent", [](DocumentWriter& w) { w.LeftRightIndent(); }, "E0 00 0A E0",
                 "C2 01 00 00 00 00 00 00 00 00 C2"},
        CodeCase{"IndentEnd", [](DocumentWriter& w) { w.IndentEnd(); }, "DE 00 00 DE", "C6 00 00 00 00 C6"},
        CodeCase{"ProtectOn", [](DocumentWriter& w) { w.ProtectOn(); }, "EC 00 00 EC", "C5 00 00 00 C5"},
        CodeCase{"ProtectOff", [](DocumentWriter& w) { w.ProtectOff(); }, "EC 01 00 EC", "C5 01 00 00 C5"},
        CodeCase{"EmptyFootnote",
                 [](DocumentWriter& w) {
                   w.FootnoteOpen();
                   w.FootnoteClose();
                 },
                 "E2 00 00 00 01 01 01 01 FF 00 00 8D E2",
                 "D6 00 14 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 14 00 00 D6"},
        CodeCase{"FootnoteOfTwoBytes",
                 [](DocumentWriter& w) {
                   w.FootnoteOpen();
                   w.Text("ab");
                   w.FootnoteClose();
                 },
                 "E2 00 00 00 01 01 01 01 FF 00 00 8D 61 62 E2",
                 "D6 00 16 00 00 00 00 00 C8 00 00 00 00 00 00 00 00 00 00 8D 61 62 16 00 00 D6"},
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

TEST(Wp5Prefix, SixtySixBytes) {
  const auto prefix = BuildWp5Prefix();
  EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(prefix.data()), prefix.size())),
            "FF 57 50 43 42 00 00 00 01 0A 00 00 00 00 00 00 FB FF 05 00 32 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST(Wp5Prefix, OneHeadingFollowsAtOffset66) {
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n", Wp5);
  ASSERT_GT(r.document.size(), 66u);
  EXPECT_EQ(Hex(r.document.substr(0, 8)), "FF 57 50 43 42 00 00 00");
  EXPECT_EQ(Hex(r.document.substr(66, 4)), "D8 01 18 00");
}

TEST(Wp5Prefix, Wp42HasNone) {
  ConversionResult r = ConvertInMemory(".HEAD 1  A\r\n");
  EXPECT_EQ(Hex(r.document.substr(0, 2)), "EF 00");
}

TEST(Writers, NumberTheirOwnDeepestLevel) {
  Console console;
  std::string document;
  ByteFile out;
  UseMemoryFile(out, &document);
  EXPECT_EQ(MakeWriter(DocumentFormat::Wp42, out, console)->MaxLevel(), 6);
  EXPECT_EQ(MakeWriter(DocumentFormat::Wp5, out, console)->MaxLevel(), 8);
}

}  // namespace
