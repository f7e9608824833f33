// UTF-8 turned into code page 437: each character's byte, "?" for the rest,
// a byte-order mark skipped, sequences cut anywhere by the ends of blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "text/utf8_cp437.h"

namespace {

// Feeds UTF-8 to Utf8ToCp437Block in blocks of a chosen size and closes it with FinishUtf8ToCp437.
// One Utf8ToCp437 state goes through all the calls and carries what a later block needs: an
// unfinished sequence, the line and column, the count of replacements and the place of the first.
// Decoded keeps that state beside the bytes so that tests can check both. NoteAsciiText advances
// the same state over text that is not converted, and Utf8Check is a separate state that only
// judges whether text is UTF-8.
struct Decoded {
  std::string bytes;
  Utf8ToCp437 state;
};

// The text in blocks of at most `block` bytes, then its end.
Decoded Decode(const std::string& utf8, std::size_t block = 65536) {
  Decoded d;
  std::string out(utf8.size() + 2, '\0');
  for (std::size_t at = 0; at < utf8.size(); at += block) {
    const std::size_t n = std::min(block, utf8.size() - at);
    const std::size_t made = Utf8ToCp437Block(d.state, reinterpret_cast<const std::uint8_t*>(utf8.data() + at), n,
                                              reinterpret_cast<std::uint8_t*>(out.data()));
    d.bytes.append(out.data(), made);
  }
  // A sequence still open when the text ends gets its question mark only here: "ab" with E2 80
  // after it becomes "ab?".
  const std::size_t last = FinishUtf8ToCp437(d.state, reinterpret_cast<std::uint8_t*>(out.data()));
  d.bytes.append(out.data(), last);
  return d;
}

// replaced is the number of question marks the conversion itself puts in, which can be fewer than
// the bytes they stand for.
struct Case {
  const char* what;
  std::string utf8;
  std::string cp437;
  std::int64_t replaced;
};

TEST(Utf8ToCp437, EachCharacterBecomesItsByteAndTheRestAQuestionMark) {
  const Case cases[] = {
      {"ASCII as it stands", "a-b @** c\\", "a-b @** c\\", 0},
      {"accented letters", "Caf\xC3\xA9 na\xC3\xAFve \xC3\x9C", "Caf\x82 na\x8Bve \x9A", 0},
      {"Greek and mathematics", "\xCE\xB1\xC3\x9F \xE2\x89\xA4 \xE2\x88\x9E", "\xE0\xE1 \xF3 \xEC", 0},
      {"a Greek letter code page 437 lacks", "\xCE\xB2", "?", 1},
      {"box drawing", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97", "\xC9\xCD\xBB", 0},
      {"the outline's signs and its hard space", "\xC2\xA7 \xC2\xB6 a\xC2\xA0" "b", "\x15 \x14 a\xFF" "b", 0},
      // Their bytes would be underline and bold marks if read as code page 437.
      {"an em dash and curly quotes have no byte", "a\xE2\x80\x94" "b \xE2\x80\x9Cq\xE2\x80\x9D", "a?b ?q?", 3},
      {"a character beyond the first plane", "x\xF0\x9F\x98\x80y", "x?y", 1},
      {"a byte-order mark at the start is skipped", "\xEF\xBB\xBF.HEAD", ".HEAD", 0},
      {"one later is no mark and has no byte", "a\xEF\xBB\xBF", "a?", 1},
      {"a lone continuation byte", "a\x80" "b", "a?b", 1},
      {"a lead byte cut short by ASCII", "a\xC3" "b", "a?b", 1},
      {"a three-byte lead cut short after two", "a\xE2\x80" "b", "a?b", 1},
      {"an overlong form", "\xC0\xAF" "a", "??a", 2},
      {"a surrogate", "\xED\xA0\x80" "a", "???a", 3},
      {"past U+10FFFF", "\xF4\x90\x80\x80" "a", "????a", 4},
      {"a sequence cut by the end of the text", "ab\xE2\x80", "ab?", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded whole = Decode(c.utf8);
    EXPECT_EQ(whole.bytes, c.cp437);
    EXPECT_EQ(whole.state.text.replaced, c.replaced);
    // Cut anywhere by the ends of blocks, the text reads the same.
    for (std::size_t block = 1; block < c.utf8.size(); ++block) {
      SCOPED_TRACE("blocks of " + std::to_string(block));
      EXPECT_EQ(Decode(c.utf8, block).bytes, c.cp437);
    }
  }
}

TEST(Utf8ToCp437, TheFirstQuestionMarkIsPlacedByLineAndColumnAsTheLineReaderCountsLines) {
  struct Place {
    const char* what;
    std::string utf8;
    std::int64_t line;
    std::int64_t column;
  };
  const Place places[] = {
      {"first line", "ab\xE2\x80\x94", 1, 3},
      {"after CR LF, a lone CR and a lone LF", "a\r\nb\rc\n\xC3\xA9x\xE2\x80\x94", 4, 3},
      {"a byte-order mark takes no column", "\xEF\xBB\xBF" "a\xE2\x80\x94", 1, 2},
      {"the second is not the one named", "\xE2\x80\x94\n\xE2\x80\x94", 1, 1},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{65536}}) {
      const Decoded d = Decode(p.utf8, block);
      EXPECT_EQ(d.state.text.firstLine, p.line);
      EXPECT_EQ(d.state.text.firstColumn, p.column);
    }
  }
}

TEST(ReplacedText, AsciiPassedOnAsItStandsCountsItsLines) {
  ReplacedText d;
  const std::string ascii = "one\r\ntwo\rthree\nfou";
  TrackAscii(d, reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size());
  TrackCharacter(d, '\n');
  NoteReplaced(d);
  EXPECT_EQ(d.firstLine, 5);
  EXPECT_EQ(d.firstColumn, 1);
  // A CR that ended the ASCII and the LF that follows are one line end.
  ReplacedText split;
  TrackAscii(split, reinterpret_cast<const std::uint8_t*>("a\r"), 2);
  TrackAscii(split, reinterpret_cast<const std::uint8_t*>("\nb"), 2);
  EXPECT_EQ(split.line, 2);
  EXPECT_EQ(split.column, 1);
}

// Runs of every length, cut anywhere, with CR LF pairs split between runs
// and between sixteen-byte blocks, count lines as one character at a time does.
TEST(ReplacedText, RunsCountLinesAsSingleCharactersDo) {
  std::mt19937 rng(5);
  const char letters[] = {'a', '\r', '\n', 'b', '\r', '\n', ' '};
  for (int round = 0; round < 2000; ++round) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 80)(rng), ' ');
    for (char& c : text) c = letters[std::uniform_int_distribution<std::size_t>(0, std::size(letters) - 1)(rng)];
    ReplacedText one;
    for (const char c : text) TrackCharacter(one, static_cast<char32_t>(c));
    ReplacedText runs;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t n = std::min(text.size() - at, std::uniform_int_distribution<std::size_t>(1, 40)(rng));
      TrackAscii(runs, reinterpret_cast<const std::uint8_t*>(text.data() + at), n);
      at += n;
    }
    ASSERT_EQ(runs.line, one.line) << text;
    ASSERT_EQ(runs.column, one.column) << text;
    ASSERT_EQ(runs.afterCr, one.afterCr) << text;
  }
}

// The code page 437 cases fail for different reasons: 82 is a continuation byte without a lead,
// and C9 is a lead whose next byte, CD, does not continue it. A final C3 fails only because the
// text ends there.
TEST(Utf8Check, SaysUtf8OnlyForValidTextWithAMultiByteCharacter) {
  struct Check {
    std::string text;
    bool utf8;
  };
  const Check checks[] = {
      {"plain ASCII", false},
      {"Caf\xC3\xA9", true},
      {"Caf\x82 in code page 437", false},
      {"\xC9\xCD\xBB box drawing in code page 437", false},
      {"valid, then cut short \xC3", false},
      {"\xEF\xBB\xBF" "a mark", true},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.text);
    for (std::size_t block : {std::size_t{1}, std::size_t{3}, c.text.size()}) {
      // Each block size needs a new state, since the check carries over from block to block.
      Utf8Check check;
      for (std::size_t at = 0; at < c.text.size(); at += block)
        CheckUtf8Block(check, reinterpret_cast<const std::uint8_t*>(c.text.data() + at),
                       std::min(block, c.text.size() - at));
      EXPECT_EQ(Utf8CheckSaysUtf8(check), c.utf8);
    }
  }
}

}  // namespace
