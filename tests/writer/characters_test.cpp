// Characters beyond ASCII as each writer writes them: the WordPerfect
// character or the code page 437 byte, the transliteration, or "?", in
// literal hex as the character tables give them, and read back by libwpd.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "support/wpd_reader.h"
#include "writer/make_writer.h"

namespace {

std::string WrittenCharacter(DocumentFormat format, char32_t c) {
  MemoryWriter w(format);
  w.writer->Character(c);
  w.writer->Finish();
  return Hex(w.document);
}

bool Shows(DocumentFormat format, char32_t c) { return MemoryWriter(format).writer->ShowsCharacter(c); }

struct CharacterCase {
  const char* name;
  char32_t c;
  const char* wp42;  // "3F", a "?", where 4.2 shows nothing better
  const char* wp5;
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class WpCharacters : public testing::TestWithParam<CharacterCase> {};

TEST_P(WpCharacters, AreTheirCodeTheirTransliterationOrAQuestionMark) {
  const CharacterCase& c = GetParam();
  EXPECT_EQ(WrittenCharacter(DocumentFormat::Wp42, c.c), c.wp42) << "WordPerfect 4.2";
  EXPECT_EQ(WrittenCharacter(DocumentFormat::Wp5, c.c), c.wp5) << "WordPerfect 5.0";
  EXPECT_EQ(Shows(DocumentFormat::Wp42, c.c), std::string(c.wp42) != "3F") << "WordPerfect 4.2";
  EXPECT_EQ(Shows(DocumentFormat::Wp5, c.c), std::string(c.wp5) != "3F") << "WordPerfect 5.0";
}

// 5.0: C0, number, set, C0; 4.2: E1, the code page 437 byte, E1, else the
// transliteration as text.
INSTANTIATE_TEST_SUITE_P(
    Table, WpCharacters,
    testing::Values(
        CharacterCase{"EAcute", U'\u00E9', "E1 82 E1", "C0 29 01 C0"},
        CharacterCase{"GammaHasNoTransliteration", U'\u03B3', "3F", "C0 07 08 C0"},
        CharacterCase{"ODoubleAcute", U'\u0150', "4F", "C0 A2 01 C0"},
        CharacterCase{"Euro", U'\u20AC', "45 55 52", "C0 48 04 C0"},
        CharacterCase{"EmDash", U'\u2014', "2D 2D", "C0 22 04 C0"},
        CharacterCase{"EnDash", U'\u2013', "2D", "C0 21 04 C0"},
        CharacterCase{"LeftDoubleQuote", U'\u201C', "22", "C0 20 04 C0"},
        CharacterCase{"RightDoubleQuote", U'\u201D', "22", "C0 1F 04 C0"},
        // Set 2 before set 4, where both have it.
        CharacterCase{"LeftSingleQuote", U'\u2018', "27", "C0 0B 02 C0"},
        CharacterCase{"RightSingleQuote", U'\u2019', "27", "C0 13 02 C0"},
        CharacterCase{"Ellipsis", U'\u2026', "2E 2E 2E", "C0 38 04 C0"},
        CharacterCase{"TradeMark", U'\u2122', "28 54 4D 29", "C0 29 04 C0"},
        CharacterCase{"HanHasNeither", U'\u4E2D', "3F", "3F"},
        // Code page 437's square root keeps its set 7 beside set 5's.
        CharacterCase{"SquareRootKeepsItsCode", U'\u221A', "E1 FB E1", "C0 04 07 C0"},
        // Characters whose code page 437 bytes are marks in an outline.
        CharacterCase{"OUmlautOfTheUnderlineMark", U'\u00F6', "E1 94 E1", "C0 3F 01 C0"},
        CharacterCase{"TopHalfIntegralOfTheUnderlineFlag", U'\u2320', "E1 F4 E1", "C0 00 07 C0"},
        CharacterCase{"PiOfTheSectionSign", U'\u03C0', "E1 E3 E1", "C0 21 08 C0"},
        // No 5.0 character: the transliteration in both.
        CharacterCase{"CircledOne", U'\u2460', "28 31 29", "28 31 29"},
        // iconv drops a combining accent that 4.2 cannot hold.
        CharacterCase{"CombiningAcute", U'\u0301', "", "C0 06 01 C0"},
        CharacterCase{"PastThe16BitRange", U'\U0001D11E', "3F", "C0 64 04 C0"},
        CharacterCase{"Surrogate", 0xD800, "3F", "3F"},
        CharacterCase{"PastUnicode", 0x110000, "3F", "3F"}),
    [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

// Whatever Unicode can hold as text, the formats that store Unicode show.
TEST(MarkupCharacters, ShowEveryCharacterThatTheirTextCanHold) {
  struct Case {
    char32_t c;
    bool shown;
  };
  const Case cases[] = {{U'\u00E9', true},      {U'\u4E2D', true},  {U'\U0001D11E', true}, {U'\u20AC', true},
                        {U'\uFFFD', true},      {U'\uE000', true},  {U'\u00A0', true},     {0x85, false},
                        {0x9F, false},          {0xD800, false},    {0xDFFF, false},       {0xFDD0, false},
                        {0xFFFE, false},        {0xFFFF, false},    {0x1FFFE, false},      {0x10FFFF, false},
                        {0x110000, false}};
  for (const DocumentFormat format : {DocumentFormat::Html, DocumentFormat::Odt}) {
    if (!CanWrite(format)) continue;
    for (const Case& c : cases) {
      EXPECT_EQ(Shows(format, c.c), c.shown) << "U+" << std::hex << static_cast<unsigned>(c.c);
    }
  }
}

// What wpd2text reads between the markers of a document made of these
// characters, in a heading: libwpd takes a 4.2 document without codes for
// no document at all.
std::string ReadBack(DocumentFormat format, const std::u32string& characters) {
  MemoryWriter w(format);
  w.writer->Begin();
  w.writer->HeadingBegin(HeadingStart{});
  w.writer->Text("<");
  for (const char32_t c : characters) w.writer->Character(c);
  w.writer->Text(">");
  w.writer->ParagraphBreak();
  w.writer->HeadingEnd();
  w.writer->Finish();
  TempDir dir;
  WriteFile(dir / "chars.wp", w.document);
  const WpdResult text = RunWpdTool("wpd2text", dir / "chars.wp");
  EXPECT_EQ(text.exitCode, 0);
  const std::size_t open = text.out.find('<');
  const std::size_t close = text.out.rfind('>');
  if (open == std::string::npos || close == std::string::npos || close < open) return "(no markers: " + text.out + ")";
  return text.out.substr(open + 1, close - open - 1);
}

TEST(WpCharactersReadBack, Wp5ShowsEachCharacterAndTransliteratesTheRest) {
  EXPECT_EQ(ReadBack(DocumentFormat::Wp5, U"γŐ€—–“”‘’…™√ö⌠①中"), "γŐ€—–“”‘’…™√ö⌠(1)?");
}

TEST(WpCharactersReadBack, Wp42TransliteratesWhatCodePage437Lacks) {
  EXPECT_EQ(ReadBack(DocumentFormat::Wp42, U"γŐ€—–“”‘’…™①中"), "?OEUR---\"\"''...(TM)(1)?");
}

// One row of the WordPerfect 5.0 character table: the text libwpd reads.
std::vector<std::u32string> Wp5TableTexts() {
  std::ifstream in(std::string(ZIRNO_SOURCE_DIR) + "/src/writer/wp/wp5-characters.tsv");
  std::vector<std::u32string> texts;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string set, number, unicode;
    std::getline(row, set, '\t');
    std::getline(row, number, '\t');
    std::getline(row, unicode, '\t');
    if (unicode.find(' ') != std::string::npos) continue;  // two code points: no character of its own
    texts.push_back(std::u32string(1, static_cast<char32_t>(std::stoul(unicode.substr(2), nullptr, 16))));
  }
  return texts;
}

std::string Utf8Of(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Every character of the table, whichever of its codes the writer picks,
// reads back as itself.
TEST(WpCharactersReadBack, EveryCharacterOfTheWp5TableReadsBackAsItself) {
  std::u32string characters;
  for (const std::u32string& text : Wp5TableTexts()) {
    if (text[0] >= 0x80) characters += text;
  }
  ASSERT_GT(characters.size(), 1000u);
  const std::string read = ReadBack(DocumentFormat::Wp5, characters);
  const std::string expected = Utf8Of(characters);
  EXPECT_EQ(Difference(read, expected), "");
}

}  // namespace
