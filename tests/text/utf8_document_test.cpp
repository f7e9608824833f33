// UTF-8 read into a document's own bytes: characters lent free bytes, their
// code page 437 byte first; carried sequences once the free bytes are
// spent; composed form across the ends of blocks; the marks never made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "conversion/document_bytes.h"
#include "settings/conversion_settings.h"
#include "text/utf8_document.h"

namespace {

struct Read {
  std::string bytes;
  Utf8ToDocument state;
  DocumentCodePage page;
};

// The text in blocks of at most `block` bytes, then its end.
Read ReadText(const std::string& utf8, std::size_t block = 65536,
              const std::function<bool(char32_t)>& shows = [](char32_t) { return true; },
              const ConversionSettings& settings = {}) {
  Read r;
  PrepareCodePage(r.page, settings, shows);
  std::string out(MaxDocumentBytes(block), '\0');
  auto* to = reinterpret_cast<std::uint8_t*>(out.data());
  for (std::size_t at = 0; at < utf8.size(); at += block) {
    const std::size_t n = std::min(block, utf8.size() - at);
    r.bytes.append(out.data(), Utf8ToDocumentBlock(r.state, r.page, reinterpret_cast<const std::uint8_t*>(utf8.data() + at), n, to));
  }
  r.bytes.append(out.data(), FinishUtf8ToDocument(r.state, r.page, to));
  return r;
}

// The characters the bytes stand for, as the conversion reads them back.
std::u32string CharactersOf(const Read& r) {
  std::u32string text;
  for (std::size_t i = 0; i < r.bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(r.bytes[i]);
    if (b < 0x80) text += static_cast<char32_t>(b);
    else if (b == r.page.carrier) {
      text += CarriedCharacter(r.page, static_cast<std::uint8_t>(r.bytes[i + 1]), static_cast<std::uint8_t>(r.bytes[i + 2]));
      i += 2;
    } else {
      text += r.page.characters[b];
    }
  }
  return text;
}

TEST(Utf8ToDocument, ACharacterTakesItsCodePage437ByteWhileThatIsFree) {
  // é is 0x82 in code page 437; ö's byte 0x94 is the underline mark, so ö
  // takes the first free byte, 0x80, and Ç, whose byte that was, the next.
  const Read r = ReadText("\xC3\xA9 \xC3\xB6 \xC3\x87 \xC3\xA9");
  EXPECT_EQ(r.bytes, "\x82 \x80 \x81 \x82");
  EXPECT_EQ(r.page.characters[0x80], U'\u00F6');
  EXPECT_EQ(r.page.characters[0x81], U'\u00C7');
}

TEST(Utf8ToDocument, SignsAndUnderlineCharactersBecomeTheirMarksAndNothingElseDoes) {
  const Read r = ReadText("\xC2\xA7\xC2\xB6\xC2\xA0\xC2\xAD\xE2\x8C\xA0\xE2\x8C\xA1\xC3\xB6\xC3\xB2\xC2\xA3\xC2\xA5\xCF\x80");
  EXPECT_EQ(r.bytes.substr(0, 6), "\x15\x14\xFF\xF7\xF4\xF5");
  for (const char mark : std::string("\x94\x95\x9C\x9D\xE3\xE8"))
    EXPECT_EQ(r.bytes.find(mark, 6), std::string::npos);
  EXPECT_EQ(CharactersOf(r).substr(6), U"\u00F6\u00F2\u00A3\u00A5\u03C0");
}

TEST(Utf8ToDocument, UnderlineCharactersOfTheSettingsTakeBytesOfTheirOwn) {
  ConversionSettings s;
  s.underlineOn = U'\u2192';
  s.underlineOff = U'\u00F6';  // whose code page 437 byte is a mark
  const Read r = ReadText("\xE2\x86\x92x\xC3\xB6 \xE2\x8C\xA0", 65536, [](char32_t) { return true; }, s);
  ASSERT_GE(r.page.underlineOnByte, 0x80);
  ASSERT_GE(r.page.underlineOffByte, 0x80);
  EXPECT_NE(r.page.underlineOffByte, 0x94);
  EXPECT_EQ(static_cast<std::uint8_t>(r.bytes[0]), r.page.underlineOnByte);
  EXPECT_EQ(static_cast<std::uint8_t>(r.bytes[2]), r.page.underlineOffByte);
  // ⌠ is no longer an underline character, only a letter.
  EXPECT_EQ(r.page.characters[static_cast<std::uint8_t>(r.bytes[4])], U'\u2320');
}

TEST(Utf8ToDocument, CharactersPastTheFreeBytesTravelAsCarriedSequences) {
  std::string text;
  std::u32string expected;
  for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
    expected += c;
  }
  text += text;  // each character again, by the code it was given first
  expected += expected;
  const Read r = ReadText(text, 7);
  EXPECT_EQ(CharactersOf(r), expected);
  const auto lent = std::count_if(r.page.characters.begin(), r.page.characters.end(), [](char32_t c) { return c >= 0x4E00; });
  EXPECT_GT(r.page.carried.size(), 0u);
  EXPECT_EQ(static_cast<std::size_t>(lent) + r.page.carried.size(), 400u);
  EXPECT_EQ(r.state.text.replaced, 0);
}

TEST(Utf8ToDocument, ComposedFormHoldsAcrossTheEndsOfBlocks) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u32string composed;
  };
  const Case cases[] = {
      {"e and a combining acute", "Cafe\xCC\x81!", U"Caf\u00E9!"},
      {"two marks in canonical order", "a\xCC\xA3\xCC\x82", U"\u1EAD"},
      {"two marks the other way round", "a\xCC\x82\xCC\xA3", U"\u1EAD"},
      {"the angstrom sign", "\xE2\x84\xAB", U"\u00C5"},
      {"a Hangul syllable of three jamo", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", U"\uAC01"},
      {"a lone combining mark", "\xCC\x81x", U"\u0301x"},
      {"already composed", "\xC3\xA9", U"\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{65536}})
      EXPECT_EQ(CharactersOf(ReadText(c.utf8, block)), c.composed);
  }
}

TEST(Utf8ToDocument, WhatTheFormatCannotShowBecomesAQuestionMarkAndIsCounted) {
  const Read r = ReadText("ab\n\xE4\xB8\xAD\xC3\xA9\xE4\xB8\xAD\xFF", 2, [](char32_t c) { return c != 0x4E2D; });
  EXPECT_EQ(r.bytes, "ab\n?\x82??");
  EXPECT_EQ(r.state.text.replaced, 3);
  EXPECT_EQ(r.state.text.firstLine, 2);
  EXPECT_EQ(r.state.text.firstColumn, 1);
}

}  // namespace
