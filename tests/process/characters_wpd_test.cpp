// Characters through the whole program: outlines holding every code-page 437
// character and every mark, converted and read back by libwpd's tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process_runner.h"
#include "support/wpd_reader.h"

namespace {

// Code page 437, bytes 0x80..0xFF, as Unicode; row r holds 0x80 + 16r.. .
constexpr char32_t kCp437High[128] = {
    0xC7,   0xFC,   0xE9,   0xE2,   0xE4,   0xE0,   0xE5,   0xE7,   0xEA,   0xEB,   0xE8,   0xEF,   0xEE,   0xEC,   0xC4,   0xC5,    // 8x
    0xC9,   0xE6,   0xC6,   0xF4,   0xF6,   0xF2,   0xFB,   0xF9,   0xFF,   0xD6,   0xDC,   0xA2,   0xA3,   0xA5,   0x20A7, 0x192,   // 9x
    0xE1,   0xED,   0xF3,   0xFA,   0xF1,   0xD1,   0xAA,   0xBA,   0xBF,   0x2310, 0xAC,   0xBD,   0xBC,   0xA1,   0xAB,   0xBB,    // Ax
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // Bx
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // Cx
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // Dx
    0x3B1,  0xDF,   0x393,  0x3C0,  0x3A3,  0x3C3,  0xB5,   0x3C4,  0x3A6,  0x398,  0x3A9,  0x3B4,  0x221E, 0x3C6,  0x3B5,  0x2229,  // Ex
    0x2261, 0xB1,   0x2265, 0x2264, 0x2320, 0x2321, 0xF7,   0x2248, 0xB0,   0x2219, 0xB7,   0x221A, 0x207F, 0xB2,   0x25A0, 0xA0,    // Fx
};

// The bytes from 0x80 on that the structured file uses as marks.
const std::string kMarks = "\x94\x95\x9C\x9D\xBE\xBF\xE3\xE8\xF6\xF7\xFA";

// Encodes one character in one, two or three bytes, which is enough below 0x10000; the highest
// value in the table above is 0x25A0. For example 0xE9 becomes C3 A9, and 0x20A7 becomes E2 82 A7.
std::string Utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Puts each UTF-8 character into a string of its own, so that characters can be counted and
// compared by position. Bytes of the form 10xxxxxx join the entry before them: C3 A9 2D gives two
// entries. Such a byte at the very start has nothing to join and becomes its own entry.
std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> chars;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80 && !chars.empty()) chars.back() += static_cast<char>(c);
    else chars.emplace_back(1, static_cast<char>(c));
  }
  return chars;
}

// Every byte from 0x80 to 0xFF that is a character, not a mark.
std::string CharacterBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end. Eleven of the 128 bytes are marks, so 117 are left, in rising order with 0xFF last.
  for (int c = 0x80; c <= 0xFF; ++c) {
    // The cast makes c the same type as the elements of kMarks, so bytes above 127 compare equal
    // even where char is signed.
    if (kMarks.find(static_cast<char>(c)) == std::string::npos) bytes += static_cast<char>(c);
  }
  return bytes;
}

// The text between the first '<' and the next '>'.
std::string Between(const std::string& text) {
  const auto open = text.find('<');
  const auto close = text.find('>', open);
  // Returns a readable message instead of failing, so the caller's comparison fails and shows the
  // text that lacked the markers.
  if (open == std::string::npos || close == std::string::npos) return "(no markers in: " + text + ")";
  return text.substr(open + 1, close - open - 1);
}

// Keeps one conversion from several sides: the program's exit code and console, the bytes of the
// document, and what libwpd's two tools make of it. The exit code starts at -1, so an object that
// was not filled in does not look like a success.
struct Converted {
  int exitCode = -1;
  std::string console;
  std::string document;
  WpdResult text;
  WpdResult raw;
};

// Converts with every layout setting given, so that no question is asked.
Converted Convert(const std::string& outline, const std::string& version, const std::vector<std::string>& extra = {}) {
  TempDir dir;
  WriteFile(dir / "in.txt", outline);
  // The file names are relative because the program is started with the temporary folder as its
  // working directory; extra settings are put after these.
  std::vector<std::string> args{"1", "in.txt", "out.wp", "/XR=" + version, "/XI=N", "/IH=N", "/IT=N", "/ST=1"};
  args.insert(args.end(), extra.begin(), extra.end());
  const ProcessResult run = RunZirno(args, "", {}, dir.path);
  // The document is copied into memory and both tools run before dir goes out of scope, so the
  // result does not depend on the temporary folder.
  Converted c{run.exitCode, run.out, ReadFile(dir / "out.wp"), {}, {}};
  c.text = RunWpdTool("wpd2text", dir / "out.wp");
  c.raw = RunWpdTool("wpd2raw", dir / "out.wp");
  return c;
}

// Uses EXPECT throughout, so a test goes on to its own checks after a failure here. The console
// text is added to the first two because it holds what the program said.
void ExpectDone(const Converted& c) {
  EXPECT_EQ(c.exitCode, 0) << c.console;
  EXPECT_NE(c.console.find("DONE"), std::string::npos) << c.console;
  EXPECT_EQ(c.text.exitCode, 0);
  EXPECT_EQ(c.raw.exitCode, 0);
}

// The text of the first span whose opening names the attribute.
std::string SpanText(const std::string& raw, const std::string& attribute) {
  // Looks for the attribute first and then for the next insertText after it. If the attribute is
  // missing, the second search starts at npos and finds nothing either.
  const auto span = raw.find(attribute);
  const std::string insert = "insertText(text: ";
  const auto start = raw.find(insert, span);
  if (span == std::string::npos || start == std::string::npos) return "(no span with " + attribute + ")";
  const auto from = start + insert.size();
  // The end is a closing parenthesis followed by a line feed, so a parenthesis inside the text
  // does not cut it short.
  return raw.substr(from, raw.find(")\n", from) - from);
}

// The default underline characters 0xF4 and 0xF5 are characters here.
const std::vector<std::string> kLowUnderlineCharacters = {"/X1=\\30", "/X2=\\31"};

// 0xF4 and 0xF5 are among the bytes tested, so the underline characters are moved to others by the
// extra settings. The markers < and > enclose the row, and a lost, added or swapped character
// makes the strings differ.
TEST(CharactersThroughWp5, EveryCharacterByteReadsBackAsItsUnicodeCharacterInOrder) {
  const std::string bytes = CharacterBytes();
  std::string expected;
  // The loop variable is unsigned, so the index stays within 0 to 127: 0x82 picks entry 2, which
  // is 0xE9.
  for (unsigned char c : bytes) expected += Utf8(kCp437High[c - 0x80]);
  const Converted c = Convert(".HEAD 1  Characters\r\n<" + bytes + ">\r\n", "50", kLowUnderlineCharacters);
  ExpectDone(c);
  EXPECT_EQ(Between(c.text.out), expected);
}

TEST(CharactersThroughWp42, EveryCharacterByteIsOneCharacterInItsPlace) {
  const std::string bytes = CharacterBytes();
  std::string expectedBytes;
  for (unsigned char c : bytes) {
    // In the 4.2 document a character from 0x80 on stands between two E1 bytes, so 0x82 is written
    // as E1 82 E1. The hard space 0xFF is the exception and becomes the single byte A0.
    expectedBytes += c == 0xFF ? std::string("\xA0") : std::string{'\xE1', static_cast<char>(c), '\xE1'};
  }
  const Converted c = Convert(".HEAD 1  Characters\r\n<" + bytes + ">\r\n", "42", kLowUnderlineCharacters);
  ExpectDone(c);
  // Searches the bytes of the document itself, so this check does not rest on libwpd's character
  // table. With the markers in the pattern, a stray byte at either end fails too.
  EXPECT_NE(c.document.find("<" + expectedBytes + ">"), std::string::npos);
  // libwpd reads 4.2 characters as code page 437, but its table has other
  // characters for a few bytes, and it leaves the hard space out.
  const std::string libwpdOwn = "\x82\xA3\xE6\xEF\xF9\xFE";
  const std::vector<std::string> read = SplitUtf8(Between(c.text.out));
  // One fewer because of the hard space. Its byte 0xFF is the last in the row, so dropping it
  // shifts nothing and read[i] still belongs to bytes[i] below.
  ASSERT_EQ(read.size(), bytes.size() - 1);
  for (std::size_t i = 0; i < read.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (libwpdOwn.find(static_cast<char>(byte)) != std::string::npos) continue;
    EXPECT_EQ(read[i], Utf8(kCp437High[byte - 0x80])) << "byte " << static_cast<int>(byte);
  }
}

// Characters beside every mark, in main text and in a footnote.
const std::string kMixed =
    ".HEAD 1  Mixed\r\n"
    "Caf\x82 well-known \x9D" "bold \x82\x9C H\xBF" "2\xBEO x\xBE" "2\xBF \xF4under\xF5 \x15 3 \x14 4 \xE8 \xE3 "
    "a\xFA" "b c\xFF" "d e\xF6" "f g\xF7h co@-op yes--no\r\n"
    "Note@** \x9D\xC3\x9C se\xF1or \xF4\x82\xF5 \\ after\r\n";

// Marks and characters with the same look must end up alike: 0xE8 and 0x15 both read back as a
// section sign, 0xE3 and 0x14 as a paragraph sign, 0xFA and 0xFF as a hard space. 0xF7 and "@-"
// both give a soft hyphen, while 0xF6 gives a plain one. "@**" becomes the reference [1], and its
// text is looked for separately.
TEST(CharactersThroughWp5, MarksAndCharactersMixedReadBackRight) {
  const Converted c = Convert(kMixed, "50");
  ExpectDone(c);
  EXPECT_NE(c.text.out.find("Caf\u00E9 well-known bold \u00E9 H2O x2 under \u00A7 3 \u00B6 4 \u00A7 \u00B6 "
                            "a\u00A0" "b c\u00A0" "d e-f g\u00ADh co\u00ADop yes--no Note[1] after"),
            std::string::npos)
      << c.text.out;
  EXPECT_NE(c.text.out.find("[1] \u251C se\u00B1or \u00E9"), std::string::npos) << c.text.out;
  EXPECT_EQ(SpanText(c.raw.out, "fo:font-weight: bold"), "bold \u00E9");
  // The same two marks serve both positions, depending on their order: 0xBF 2 0xBE lowers the 2 of
  // H2O, and 0xBE 2 0xBF raises the 2 after the x.
  EXPECT_EQ(SpanText(c.raw.out, "text-position: sub"), "2");
  EXPECT_EQ(SpanText(c.raw.out, "text-position: super"), "2");
  EXPECT_EQ(SpanText(c.raw.out, "text-underline-type: single"), "under");
  // The main text has bold and underlined spans as well, and SpanText returns the first it finds,
  // so the search has to start at the footnote.
  const auto footnote = c.raw.out.substr(c.raw.out.find("openFootnote"));
  EXPECT_EQ(SpanText(footnote, "fo:font-weight: bold"), "\u251C");
  EXPECT_EQ(SpanText(footnote, "text-underline-type: single"), "\u00E9");
}

TEST(CharactersThroughWp42, MarksAndCharactersMixedComeOutRight) {
  const Converted c = Convert(kMixed, "42");
  ExpectDone(c);
  // The bold, subscript and superscript marks go into the document unchanged, while the underline
  // pair F4 and F5 becomes 94 and 95. The hyphen of "well-known" turns into A9, but the mark 0xF6
  // turns into a plain '-', and both soft hyphens into AC. The break between the two source lines
  // comes out as 0D.
  EXPECT_NE(c.document.find("Caf\xE1\x82\xE1 well\xA9known \x9D" "bold \xE1\x82\xE1\x9C H\xBF" "2\xBEO x\xBE" "2\xBF "
                            "\x94under\x95 \xE1\x15\xE1 3 \xE1\x14\xE1 4 \xE1\x15\xE1 \xE1\x14\xE1 "
                            "a\xA0" "b c\xA0" "d e-f g\xACh co\xACop yes--no\x0D"),
            std::string::npos);
  // E2 stands where the escaped backslash was in the note, and the note's text ends with 0A,
  // unlike the 0D between the lines above.
  EXPECT_NE(c.document.find("\x9D\xE1\xC3\xE1\x9C se\xE1\xF1\xE1or \x94\xE1\x82\xE1\x95 \xE2 after\x0A"),
            std::string::npos);
  EXPECT_NE(c.text.out.find(" \u00A7 3 \u00B6 4 \u00A7 \u00B6 "), std::string::npos) << c.text.out;
  EXPECT_NE(c.text.out.find("e-f"), std::string::npos) << c.text.out;
  EXPECT_NE(c.text.out.find("yes--no Note"), std::string::npos) << c.text.out;
  EXPECT_EQ(SpanText(c.raw.out, "text-underline-type: single"), "under");
  const std::vector<std::string> bold = SplitUtf8(SpanText(c.raw.out, "fo:font-weight: bold"));
  // Five characters of "bold " and the accented one make six. That last one is byte 0x82, for
  // which libwpd's 4.2 table has another character, so it is counted but not compared.
  ASSERT_EQ(bold.size(), 6u);
  EXPECT_EQ(bold[0] + bold[1] + bold[2] + bold[3] + bold[4], "bold ");
}

// The source line holds 250 equal marks between the markers, 252 bytes in all. Since the signs are
// alike, the test is about their number: one lost or doubled code changes the length of the text
// read back, which should be 500 bytes of UTF-8.
TEST(CharactersThroughWp5, ALineFullOfMarksKeepsEveryCode) {
  const Converted c = Convert(".HEAD 1  Signs\r\n<" + std::string(250, '\xE8') + ">\r\n", "50");
  ExpectDone(c);
  std::string signs;
  for (int i = 0; i < 250; ++i) signs += "\u00A7";
  EXPECT_EQ(Between(c.text.out), signs);
}

}  // namespace
