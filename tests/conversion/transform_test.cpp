// The character transformation: lines of a structured file in, the bytes of
// their WordPerfect 4.2 and 5.0 text out, with the state carried between lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/transform.h"
#include "support/conversion_harness.h"
#include "text/cp437_unicode.h"
#include "writer/make_writer.h"

namespace {

using namespace std::string_literals;

// Gives an empty string when n is zero or less.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One run's state: the version's writer and the underline characters as
// settled; each call gives the bytes that one line adds to the document.
struct Transformer {
  // The underline flags go in here before the context is built from the settings, so a test picks
  // its underline characters through the constructor and not afterwards.
  ConversionSettings settings;
  ::Console console;
  TextInput in;
  // The memory file is given this string's address and appends to it, so a Transformer has to stay
  // where it was built for as long as it is used.
  std::string document;
  ByteFile out;
  // Declared after the file and console it is made from, and before the context that is built on
  // it. Members are destroyed in reverse order, so the context goes first, then the writer, then
  // the file.
  std::unique_ptr<DocumentWriter> writer;
  std::unique_ptr<ConversionContext> ctx;

  explicit Transformer(bool wp5, unsigned char on = 0xF4, unsigned char off = 0xF5) {
    settings.underlineOn = Cp437Character(on);
    settings.underlineOff = Cp437Character(off);
    ConsoleStartMemory(console, "");
    UseMemoryFile(out, &document);
    writer = MakeWriter(wp5 ? DocumentFormat::Wp5 : DocumentFormat::Wp42, out, console);
    ctx = std::make_unique<ConversionContext>(ConversionContext{settings, in, *writer, console, {}, {}, {}, {}});
  }
  std::string operator()(const std::string& line, bool inFootnote = false) {
    ctx->flows.inFootnote = inFootnote;
    const std::size_t before = document.size();
    TransformLine(*ctx, ShortString(kLineCapacity, line));
    writer->Finish();
    return document.substr(before);
  }
  const std::string& Console() const { return console.output; }
};

// The texts are std::string so that an expected value may hold a zero byte, given with the s
// suffix. Literals are split where a hex digit follows an escape: "\xA9" "b" is two bytes, while
// "\xA9b" would be read as one overlong escape.
struct Case {
  const char* what;
  std::string line;
  std::string wp42;
  std::string wp5;
};

// Builds a new Transformer for each case and version, so nothing carries over from one case to the
// next. The bytes are compared as hex, which keeps control codes readable in a failure.
void CheckCases(const std::vector<Case>& cases, unsigned char on = 0xF4, unsigned char off = 0xF5) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Transformer wp42(false, on, off);
    EXPECT_EQ(Hex(wp42(c.line)), Hex(c.wp42)) << "WordPerfect 4.2";
    Transformer wp5(true, on, off);
    EXPECT_EQ(Hex(wp5(c.line)), Hex(c.wp5)) << "WordPerfect 5.0";
    // A case that prints a warning in either version fails here; such input needs a test of its
    // own, like the doubled scripts below.
    EXPECT_EQ(wp42.Console() + wp5.Console(), "");
  }
}

// A lone hyphen turns into the code 0xA9 when the bytes on both sides are neither blanks nor
// hyphens. A return counts as a following byte, so "self-\r" gets the code, but "self-" ends with
// nothing after it and stays plain, because the word may go on in the next piece. Byte 0x01 comes
// out as a plain '-', so "a\x01b" gives "a-b" where a typed hyphen would give the code. The mark
// 0xF6 also gives a plain '-', yet a hyphen beside it is judged as if next to an ordinary
// character: "x-\xF6y" becomes x, 0xA9, '-', y.
TEST(TransformDashes, HyphensInWordsBecomeHyphenCodesAndDashesStayPlain) {
  CheckCases({
      {"hyphen in a word", "well-known\r", "well\xA9known\r", "well\xA9known\r"},
      {"two in a row", "yes--no\r", "yes--no\r", "yes--no\r"},
      {"three in a row", "yes---no\r", "yes---no\r", "yes---no\r"},
      {"four in a row", "yes----no\r", "yes----no\r", "yes----no\r"},
      {"five in a row", "a-----b", "a-----b", "a-----b"},
      {"between blanks", "a - b\r", "a - b\r", "a - b\r"},
      {"blank before", "a -b\r", "a -b\r", "a -b\r"},
      {"blank after", "a- b\r", "a- b\r", "a- b\r"},
      {"first in the line", "-start\r", "-start\r", "-start\r"},
      {"two in one word", "a-b-c\r", "a\xA9" "b\xA9" "c\r", "a\xA9" "b\xA9" "c\r"},
      {"before the line end", "self-\r", "self\xA9\r", "self\xA9\r"},
      {"before a hard return", "self-\n", "self\xA9\n", "self\xA9\n"},
      {"a piece ending in a hyphen", "self-", "self-", "self-"},
      {"a lone hyphen", "-", "-", "-"},
      {"soft hyphen", "co@-operate\r", "co\xAC" "operate\r", "co\xAC" "operate\r"},
      {"@ before a run", "@--\r", "@--\r", "@--\r"},
      {"soft hyphen mark", "co\xF7op", "co\xAC" "op", "co\xAC" "op"},
      {"keep-hyphen byte", "a\x01" "b", "a-b", "a-b"},
      {"keep-hyphen bytes before a hyphen", "a\x01\x01-b", "a---b", "a---b"},
      // A keep-hyphen byte after a run of even length holds the hyphen after
      // it too; after a run of odd length it does not.
      {"keep-hyphen byte after two hyphens", "a--\x01-b", "a----b", "a----b"},
      {"keep-hyphen byte after three hyphens", "a---\x01-b", "a----\xA9" "b", "a----\xA9" "b"},
      {"plain hyphen mark", "a\xF6" "b", "a-b", "a-b"},
      {"plain hyphen mark after @", "co@\xF6op", "co@-op", "co@-op"},
      {"plain hyphen mark beside a hyphen", "x-\xF6y", "x\xA9-y", "x\xA9-y"},
      {"hard space", "a\xFA" "b", "a\xA0" "b", "a\xA0" "b"},
  });
}

// In 4.2 a sign stands between two 0xE1 bytes, and the bold and script bytes pass through
// unchanged. In 5.0 the script bytes depend on the state: 0xBF lowers and 0xBE raises. From normal
// text 0xBF opens a subscript (C3 06 C3) and 0xBE then closes it (C4 06 C4), while 0xBE from
// normal text opens a superscript (C3 05 C3).
TEST(TransformMarks, SignsBoldAndScriptsPerVersion) {
  CheckCases({
      {"section sign 0x15 once", "\x15" "1\r", "\xE1\x15\xE1" "1\r", "\xC0\x06\x04\xC0" "1\r"},
      {"paragraph sign 0x14", "\x14" "2", "\xE1\x14\xE1" "2", "\xC0\x05\x04\xC0" "2"},
      {"section sign 0xE8", "\xE8" "3", "\xE1\x15\xE1" "3", "\xC0\x06\x04\xC0" "3"},
      {"paragraph sign 0xE3", "\xE3" "4", "\xE1\x14\xE1" "4", "\xC0\x05\x04\xC0" "4"},
      {"bold", "\x9D" "b\x9C", "\x9D" "b\x9C", "\xC3\x0C\xC3" "b\xC4\x0C\xC4"},
      {"subscript", "x\xBF" "2\xBE", "x\xBF" "2\xBE", "x\xC3\x06\xC3" "2\xC4\x06\xC4"},
      {"superscript", "x\xBE" "2\xBF", "x\xBE" "2\xBF", "x\xC3\x05\xC3" "2\xC4\x05\xC4"},
  });
}

// In 5.0 a second lower inside a subscript writes no code and leaves the state as it was; the same
// holds for a second raise inside a superscript. The follow-up call on the same object proves the
// state, since the code that the next mark gives depends on it.
TEST(TransformMarks, DoubleScriptsAreDroppedWithAWarningIn5) {
  Transformer wp5(true);
  EXPECT_EQ(Hex(wp5("\xBF\xBF" "a")), Hex("\xC3\x06\xC3" "a"));
  EXPECT_EQ(wp5.Console(), "Double Subscripting.  Probable error. Check file.\n");
  // Still inside the subscript: a raise closes it.
  EXPECT_EQ(Hex(wp5("\xBE")), Hex("\xC4\x06\xC4"));

  // A new object, because the first one's console already holds a warning and its script state has
  // been used.
  Transformer sup(true);
  EXPECT_EQ(Hex(sup("\xBE" "a\xBE" "b\xBF")), Hex("\xC3\x05\xC3" "ab\xC4\x05\xC4"));
  EXPECT_EQ(sup.Console(), "DoubleSuperscipring. Probably error. Check file.\n");
  // Back to normal: a lower opens a subscript.
  EXPECT_EQ(Hex(sup("\xBF")), Hex("\xC3\x06\xC3"));

  // Version 4.2 passes every one of these bytes through, doubled or not, and gives no warning.
  Transformer wp42(false);
  EXPECT_EQ(Hex(wp42("\xBF\xBF\xBE\xBE\x9D\x9D\x9C")), Hex("\xBF\xBF\xBE\xBE\x9D\x9D\x9C"));
  EXPECT_EQ(wp42.Console(), "");
}

// The subscript opened in the main text is closed by the raise in the footnote line, so the next
// raise in the main text starts from normal and opens a superscript. Underlining differs: it is
// kept for each flow separately.
TEST(TransformMarks, OneScriptStateServesLinesAndBothFlows) {
  Transformer wp5(true);
  EXPECT_EQ(Hex(wp5("H\xBF\r")), Hex("H\xC3\x06\xC3\r"));
  EXPECT_EQ(Hex(wp5("2\xBE" "O\r", true)), Hex("2\xC4\x06\xC4" "O\r"));
  EXPECT_EQ(Hex(wp5("\xBE")), Hex("\xC3\x05\xC3"));
}

// An on mark while underlining is open writes off and then on; an off mark while it is closed
// writes on and then off. The codes in the document therefore always come in pairs. In the mixed
// case 0x94 opens, 0xF4 gives 95 94, 0x95 closes, and 0xF5 gives 94 95: the fixed and the chosen
// marks share one state.
TEST(TransformUnderline, OnAndOffAlternateStrictlyWithinALine) {
  CheckCases({
      {"on then off", "x\xF4y\xF5", "x\x94y\x95", "x\xC3\x0E\xC3y\xC4\x0E\xC4"},
      {"on while on", "a\xF4" "b\xF4" "c\xF5", "a\x94" "b\x95\x94" "c\x95",
       "a\xC3\x0E\xC3" "b\xC4\x0E\xC4\xC3\x0E\xC3" "c\xC4\x0E\xC4"},
      {"off while off", "a\xF5" "b", "a\x94\x95" "b", "a\xC3\x0E\xC3\xC4\x0E\xC4" "b"},
      {"the fixed marks", "a\x94" "b\x95", "a\x94" "b\x95", "a\xC3\x0E\xC3" "b\xC4\x0E\xC4"},
      {"fixed and chosen mixed", "a\x94" "b\xF4" "c\x95\xF5",
       "a\x94" "b\x95\x94" "c\x95\x94\x95",
       "a\xC3\x0E\xC3" "b\xC4\x0E\xC4\xC3\x0E\xC3" "c\xC4\x0E\xC4\xC3\x0E\xC3\xC4\x0E\xC4"},
  });
  Transformer wp5(true);
  wp5("x\xF4y\xF5\r");
  EXPECT_FALSE(wp5.ctx->flows.mainText.underlineOpen);
}

// The calls build on one another and must keep their order on the same object: the main text opens
// underlining, the footnote opens and closes its own, and the main text then goes on as if the
// footnote had not come between.
TEST(TransformUnderline, UnderliningRunsOnIntoTheNextLineOfTheSameFlow) {
  for (bool wp5 : {false, true}) {
    SCOPED_TRACE(wp5 ? "5.0" : "4.2");
    const std::string on = wp5 ? "\xC3\x0E\xC3" : "\x94";
    const std::string off = wp5 ? "\xC4\x0E\xC4" : "\x95";
    Transformer t(wp5);
    EXPECT_EQ(Hex(t("main \xF4" "a\r")), Hex("main " + on + "a\r"));
    EXPECT_TRUE(t.ctx->flows.mainText.underlineOpen);
    // The footnote has its own state: its first on code begins underlining.
    EXPECT_EQ(Hex(t("\xF4" "note\r", true)), Hex(on + "note\r"));
    EXPECT_EQ(Hex(t("more\xF5\r", true)), Hex("more" + off + "\r"));
    EXPECT_FALSE(t.ctx->flows.footnote.underlineOpen);
    // Main text is still underlined: an on code gets an off code before it.
    EXPECT_EQ(Hex(t("\xF4" "b\xF5\r")), Hex(off + on + "b" + off + "\r"));
    EXPECT_FALSE(t.ctx->flows.mainText.underlineOpen);
  }
}

// A high byte typed as a character is wrapped even when its value equals a code. In 4.2 the input
// 0xE1 becomes E1 E1 E1, and a typed 0xA9 becomes E1 A9 E1, whereas a hyphen in a word gives a
// bare A9. In 5.0 the character number may be 0x2D or 0x01, and the dash step must not take it for
// a hyphen or a keep-hyphen byte.
TEST(TransformCharacters, CharactersWhoseBytesLookLikeCodesStayCharacters) {
  CheckCases({
      // 5.0: character number first, then the set, as in the section sign C0 06 04 C0.
      {"e acute", "\x82", "\xE1\x82\xE1", "\xC0\x29\x01\xC0"},
      {"box piece that is the attribute-on byte", "\x9D\xC3\x9C", "\x9D\xE1\xC3\xE1\x9C",
       "\xC3\x0C\xC3\xC0\x0E\x03\xC0\xC4\x0C\xC4"},
      {"a acute beside a hard space", "\xA0\xFA\xA0", "\xE1\xA0\xE1\xA0\xE1\xA0\xE1",
       "\xC0\x1B\x01\xC0\xA0\xC0\x1B\x01\xC0"},
      {"the hyphen and soft hyphen bytes", "a\xA9" "b\xAC", "a\xE1\xA9\xE1" "b\xE1\xAC\xE1",
       "a\xC0\x10\x05\xC0" "b\xC0\x12\x04\xC0"},
      {"characters numbered like '-' and 0x01", "\x89-\xF1", "\xE1\x89\xE1\xA9\xE1\xF1\xE1",
       "\xC0\x2D\x01\xC0\xA9\xC0\x01\x06\xC0"},
      {"sharp s is the 4.2 character code byte", "\xE1", "\xE1\xE1\xE1", "\xC0\x17\x01\xC0"},
      {"gamma is the 4.2 footnote end byte", "\xE2", "\xE1\xE2\xE1", "\xC0\x06\x08\xC0"},
      {"no-break space", "a\xFF" "b", "a\xA0" "b", "a\xA0" "b"},
  });
}

// Underline characters are matched against the bytes of the input line, not against codes already
// made from it. With 0xC3 as the off character, the bold code C3 0C C3 has to come out whole, and
// only the typed 0xC3 closes underlining. The default marks lose their meaning once others are
// chosen.
TEST(TransformUnderlineCharacters, HighBytesAsUnderlineCharactersNeverTouchCodes) {
  // 0xC3 is the first byte of every 5.0 attribute-on code; 0xE1 opens the
  // 4.2 signs.
  CheckCases(
      {
          {"bold around underlined text", "\x9D" "a\x82" "b\xC3\x9C",
           "\x9D" "a\x94" "b\x95\x9C", "\xC3\x0C\xC3" "a\xC3\x0E\xC3" "b\xC4\x0E\xC4\xC4\x0C\xC4"},
          {"signs and scripts", "\x15\x82\xBF" "2\xBE\xC3", "\xE1\x15\xE1\x94\xBF" "2\xBE\x95",
           "\xC0\x06\x04\xC0\xC3\x0E\xC3\xC3\x06\xC3" "2\xC4\x06\xC4\xC4\x0E\xC4"},
          {"the default underline characters are plain then", "\xF4\xF5",
           "\xE1\xF4\xE1\xE1\xF5\xE1", "\xC0\x00\x07\xC0\xC0\x01\x07\xC0"s},
      },
      0x82, 0xC3);
  // With 0xE1 as the on character, the two signs keep their 0xE1 bytes and only the third input
  // byte becomes the on code 0x94.
  CheckCases({{"the 4.2 sign's bytes", "\x15\xE8\xE1", "\xE1\x15\xE1\xE1\x15\xE1\x94",
               "\xC0\x06\x04\xC0\xC0\x06\x04\xC0\xC3\x0E\xC3"}},
             0xE1, 0xF5);
}

// The chosen characters act beside the fixed marks and do not replace them: 0x94 opens
// underlining, and the typed 0x0E, coming while it is open, gives off and then on.
TEST(TransformUnderlineCharacters, AttributeBytesAsUnderlineCharactersNeverTouchCodes) {
  // 0x0E names underlining inside the 5.0 codes and is the number of two
  // characters; 0x0C names bold.
  CheckCases(
      {
          {"underline and bold codes", "\x9D\x0E" "a\x0C\x9C", "\x9D\x94" "a\x95\x9C",
           "\xC3\x0C\xC3\xC3\x0E\xC3" "a\xC4\x0E\xC4\xC4\x0C\xC4"},
          {"characters numbered 0x0E", "\xC3\xF8", "\xE1\xC3\xE1\xE1\xF8\xE1", "\xC0\x0E\x03\xC0\xC0\x0E\x01\xC0"},
          {"the fixed marks beside them", "\x94" "a\x0E", "\x94" "a\x95\x94",
           "\xC3\x0E\xC3" "a\xC4\x0E\xC4\xC3\x0E\xC3"},
      },
      0x0E, 0x0C);
  // The fixed on mark chosen as the off character: each byte keeps its meaning.
  CheckCases({{"swapped marks", "\x95" "a\x94", "\x94" "a\x95", "\xC3\x0E\xC3" "a\xC4\x0E\xC4"}}, 0x95, 0x94);
}

// In "a-x@y" the hyphen sits inside a word and becomes 0xA9, so it no longer counts as underline
// on; the '@' then finds underlining closed and gives on and off together. In "a - b@" the dash
// stays plain and opens underlining, which the '@' closes.
TEST(TransformUnderlineCharacters, PlainCharactersAsUnderlineCharactersComeAfterTheDashStep) {
  // The dash step reads '-', '@' and 0x01 first; what it leaves as plain
  // text is then open to the underline characters like any other byte.
  CheckCases(
      {
          {"hyphen in a word stays a hyphen code", "well-known", "well\xA9known", "well\xA9known"},
          {"a dash is underline on", "a - b@", "a \x94 b\x95", "a \xC3\x0E\xC3 b\xC4\x0E\xC4"},
          {"soft hyphen", "co@-op", "co\xAC" "op", "co\xAC" "op"},
          {"@ is underline off", "a-x@y", "a\xA9x\x94\x95y", "a\xA9x\xC3\x0E\xC3\xC4\x0E\xC4y"},
          {"plain hyphen mark", "\xF6x@", "\x94x\x95", "\xC3\x0E\xC3x\xC4\x0E\xC4"},
          {"the character numbered '-' and '@'", "\x89", "\xE1\x89\xE1", "\xC0\x2D\x01\xC0"},
      },
      '-', '@');
  // As an on character 0x01 never takes effect, because the dash step has already made it a '-'.
  // The 0xF5 after the character numbered 0x01 finds underlining closed and therefore gives both
  // codes.
  CheckCases(
      {
          {"0x01 is taken for a kept hyphen first", "a\x01" "b", "a-b", "a-b"},
          {"the character numbered 0x01", "\xF1\xF5", "\xE1\xF1\xE1\x94\x95", "\xC0\x01\x06\xC0\xC3\x0E\xC3\xC4\x0E\xC4"},
      },
      0x01, 0xF5);
}

// Plain letters as underline characters, found among the sixteen bytes that
// are looked at together as well as in the line's last few.
TEST(TransformUnderlineCharacters, PlainLettersAsUnderlineCharactersAnywhereInALine) {
  // Counted from 0, the first '~' is byte 15, the last of the first sixteen, and the first '^' is
  // byte 22, within the second sixteen. The line is 40 bytes long, so the marks at 33 and 39 fall
  // in the eight bytes left over.
  CheckCases({{"in the first sixteen bytes and after", "0123456789abcde~fghijk^underlined~ rest^",
               "0123456789abcde\x94" "fghijk\x95" "underlined\x94 rest\x95",
               "0123456789abcde\xC3\x0E\xC3" "fghijk\xC4\x0E\xC4" "underlined\xC3\x0E\xC3 rest\xC4\x0E\xC4"}},
             '~', '^');
}

// Even when the settings name the two return bytes as on and off, they pass through as line ends
// and no underline code appears.
TEST(TransformUnderlineCharacters, ReturnBytesAreNeverUnderlineCharacters) {
  CheckCases({{"carriage return", "a\x0D", "a\x0D", "a\x0D"}, {"line feed", "b\x0A", "b\x0A", "b\x0A"}}, 0x0D,
             0x0A);
}

// Each group of 14 marks closes whatever it opens, so every repetition starts from the same state
// and the expected bytes can simply be repeated. A group grows to 42 bytes in 5.0, which makes 18
// * 42 + 1 = 757 bytes from a line of 253.
TEST(TransformLongLines, A5LineFullOfMarksKeepsEveryCodeWhole) {
  const std::string marks = "\x15\x14\xE8\xE3\x9D\x9C\xF4\xF5\xFA\xF7\xBF\xBE\x94\x95";
  const std::string wp5Codes =
      "\xC0\x06\x04\xC0" "\xC0\x05\x04\xC0" "\xC0\x06\x04\xC0" "\xC0\x05\x04\xC0"
      "\xC3\x0C\xC3" "\xC4\x0C\xC4" "\xC3\x0E\xC3" "\xC4\x0E\xC4" "\xA0" "\xAC"
      "\xC3\x06\xC3" "\xC4\x06\xC4" "\xC3\x0E\xC3" "\xC4\x0E\xC4";
  const std::string wp42Codes =
      "\xE1\x15\xE1" "\xE1\x14\xE1" "\xE1\x15\xE1" "\xE1\x14\xE1"
      "\x9D\x9C\x94\x95\xA0\xAC\xBF\xBE\x94\x95";
  const std::string line = Repeat(marks, 18) + "\r";
  // Catches a change to the marks or the count that would alter the line's length: 18 * 14 + 1 =
  // 253.
  ASSERT_EQ(line.size(), 253u);
  Transformer wp5(true);
  EXPECT_EQ(Hex(wp5(line)), Hex(Repeat(wp5Codes, 18) + "\r"));
  Transformer wp42(false);
  EXPECT_EQ(Hex(wp42(line)), Hex(Repeat(wp42Codes, 18) + "\r"));
}

// Both lines are 255 bytes long with the return. The first on mark gives 3 bytes and each of the
// other 253 gives 6, so the first line grows to 3 + 1518 + 1 = 1522 bytes.
TEST(TransformLongLines, EveryInsertedUnderlineCodeAndCharacterFits) {
  Transformer wp5(true);
  const std::string on = "\xC3\x0E\xC3";
  const std::string off = "\xC4\x0E\xC4";
  EXPECT_EQ(Hex(wp5(std::string(254, '\xF4') + "\r")), Hex(on + Repeat(off + on, 253) + "\r"));
  // Underlining is still open from the line before, but a line without marks adds no underline
  // code. Each character takes 4 bytes, 1017 in all with the return.
  EXPECT_EQ(Hex(wp5(std::string(254, '\x82') + "\r")), Hex(Repeat("\xC0\x29\x01\xC0", 254) + "\r"));
}

}  // namespace
