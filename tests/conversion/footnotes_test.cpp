// Inline footnotes in both versions: the pieces of a cut line, the codes
// around the footnote text, the 5.0 packet's size fields, and the stops.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "writer/wp_codes.h"

namespace {

const std::string HR = Byte(HardReturn);
const std::string SR = Byte(SoftReturn);

std::string Pn42() { return Code(Wp42ParagraphNumber); }
std::string Pn5() { return Code(Wp5ParagraphNumber); }

// A heading, a blank line, then the body lines; single-spaced text so that no
// spacing code comes between.
std::string Outline(const std::string& body) { return ".HEAD 1  H\r\n\r\n" + body; }
std::string Head42() { return Pn42() + Code(Wp42IndentCode) + "H" + HR + Code(Wp42IndentEnd) + HR; }
std::string Head5() { return Pn5() + Code(Wp5IndentCode) + "H" + HR + Code(Wp5IndentEnd) + HR; }

void Single(ConversionSettings& s) { s.TextSpacing[0] = 1; }
void Single5(ConversionSettings& s) { s.TextSpacing[0] = 1, s.WpVersion = 2; }

// The 5.0 packet around text as the driver writes it.
std::string Packet5(const std::string& text) {
  const int size = static_cast<int>(text.size()) + 20;
  auto start = Wp5FootnoteStart;
  start[2] = static_cast<std::uint8_t>(size & 0xFF), start[3] = static_cast<std::uint8_t>(size >> 8);
  auto end = Wp5FootnoteEnd;
  end[0] = start[2], end[1] = start[3];
  return Code(start) + text + Code(end);
}

// The .HEAD line is dropped from the 5.0 documents' prefix for brevity.
std::string Body5(const ConversionResult& r) { return r.document.substr(66); }

TEST(Footnotes, ThreePiecesInWp42) {
  ConversionResult r = ConvertInMemory(Outline("see note@** Smith, p. 4\\ for details\r\n"), Single);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + "see note" + Code(Wp42FootnoteStart) + "Smith, p. 4" +
                                 Byte(Wp42FootnoteEnd) + " for details" + HR));
}

TEST(Footnotes, ThreePiecesInWp5) {
  ConversionResult r = ConvertInMemory(Outline("see note@** Smith, p. 4\\ for details\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "see note" + Packet5("Smith, p. 4") + " for details" + HR));
}

TEST(Footnotes, SpanningLinesAndParagraphs) {
  const std::string in = Outline("a@** one\r\n\r\ntwo\\ b\r\n");
  ConversionResult r = ConvertInMemory(in, Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "a" + Packet5("one" + HR + HR + "two") + " b" + HR));
  ConversionResult r42 = ConvertInMemory(in, Single);
  EXPECT_EQ(Hex(r42.document), Hex(Head42() + "a" + Code(Wp42FootnoteStart) + "one" + HR + HR + "two" +
                                   Byte(Wp42FootnoteEnd) + " b" + HR));
}

TEST(Footnotes, BackToBackAndMarkAtLineEnd) {
  // "@**" at the end of a line opens a footnote with an empty piece, a lone
  // return inside the footnote.
  ConversionResult r = ConvertInMemory(Outline("x@** a\\@** b\\ y@**\r\nz\\\r\n"), Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "x" + Packet5("a") + Packet5("b") + " y" + Packet5(HR + "z") + HR));
}

TEST(Footnotes, BackslashRightAfterTheMarkIsRemovedWithIt) {
  // The footnote opens the paragraph; main text's paragraph starts after it,
  // and its leading blank goes as any paragraph's does.
  ConversionResult r = ConvertInMemory(Outline("@**\\note\\ end\r\n"), Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + Packet5("note") + "end" + HR));
}

TEST(Footnotes, BackslashInMainTextIsText) {
  ConversionResult r = ConvertInMemory(Outline("a\\b\r\n"), Single);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + "a\\b" + HR));
}

TEST(Footnotes, PieceCutAtAFootnoteStaysInItsParagraph) {
  // Text indented to its heading: one indent at the start, one end after the
  // line, however many footnotes cut the line.
  ConversionResult r = ConvertInMemory(Outline("a@** n\\ b@** m\\ c\r\n"), [](ConversionSettings& s) {
    s.TextSpacing[0] = 1, s.TextIndented[0] = true, s.WpVersion = 2;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + Code(Wp5IndentCode) + "a" + Packet5("n") + " b" + Packet5("m") + " c" +
                               HR + Code(Wp5IndentEnd)));
}

TEST(Footnotes, OneCharacterPieceIsText) {
  ConversionResult r = ConvertInMemory(Outline("x@** n\\\r\n"), [](ConversionSettings& s) {
    s.TextSpacing[0] = 1, s.TextIndented[0] = true;
  });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + Code(Wp42IndentCode) + "x" + Code(Wp42FootnoteStart) + "n" +
                                 Byte(Wp42FootnoteEnd) + HR + Code(Wp42IndentEnd)));
}

TEST(Footnotes, Wp5PacketStaysWholeBeyondTheFlushThreshold) {
  // Many paragraph ends inside the footnote, and more than the buffer's
  // 15000 bytes: the packet is written in one piece with both sizes right.
  // Main text goes on in its paragraph after the footnote.
  std::string note, written;
  for (int i = 0; i < 90; ++i) {
    note += std::string(200, 'n') + "\r\n\r\n";
    written += std::string(200, 'n') + HR + HR;
  }
  ConversionResult r = ConvertInMemory(Outline("a@** " + note + "\\ b\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Difference(Body5(r), Head5() + "a" + Packet5(written) + " b" + HR), "");
}

TEST(Footnotes, OpenAtTheEndOfTheFileIsClosed) {
  ConversionResult r5 = ConvertInMemory(Outline("a@** tail\r\n"), Single5);
  EXPECT_EQ(r5.exitCode, 0);
  EXPECT_EQ(Hex(Body5(r5)), Hex(Head5() + "a" + Packet5("tail" + HR)));
  ConversionResult r42 = ConvertInMemory(Outline("a@** tail\r\n"), Single);
  EXPECT_EQ(Hex(r42.document),
            Hex(Head42() + "a" + Code(Wp42FootnoteStart) + "tail" + HR + Byte(Wp42FootnoteEnd)));
}

TEST(Footnotes, OpenAtTheEndInsideAProtectedHeading) {
  // The footnote closes first, then the heading's protection.
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** note\r\n", [](ConversionSettings& s) {
    s.ProtectHeadings[0] = true, s.WpVersion = 2;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(Code(Wp5ProtectOn) + Pn5() + Code(Wp5IndentCode) + "H" + Packet5("note" + HR) +
                               Code(Wp5ProtectOff)));
}

TEST(Footnotes, InsideAHeadingDoesNotCloseIt) {
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** n\\ more\r\n", Single);
  EXPECT_EQ(Hex(r.document), Hex(Pn42() + Code(Wp42IndentCode) + "H" + Code(Wp42FootnoteStart) + "n" +
                                 Byte(Wp42FootnoteEnd) + " more" + HR + Code(Wp42IndentEnd)));
}

struct StopCase {
  const char* name;
  std::string input;
  const char* message;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class FootnoteStops : public testing::TestWithParam<StopCase> {};

TEST_P(FootnoteStops, WithTheLineNumber) {
  for (auto version : {1, 2}) {
    ConversionResult r = ConvertInMemory(GetParam().input, [&](ConversionSettings& s) {
      s.WpVersion = static_cast<std::uint8_t>(version);
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.console.find(GetParam().message), std::string::npos) << r.console;
  }
}

// The number is that of the file's line that holds the stray "@**".
INSTANTIATE_TEST_SUITE_P(
    Footnotes, FootnoteStops,
    testing::Values(
        StopCase{"SecondMarkOnTheOpeningLine", ".HEAD 1  H\r\n\r\nsee@** a @** b\r\n",
                 "\aMissing footnote delimiter at or before\nline 3 in structured file. Aborting.\n\a\a\a\n"},
        StopCase{"MarkInsideAFootnoteLine", ".HEAD 1  H\r\n\r\nsee@** a\r\nmore @** next\r\n",
                 "\aMissing footnote delimiter at or before\nline 4 in structured file. Aborting.\n"},
        StopCase{"SecondMarkOnTheFirstLine", ".HEAD 1  H@** a @** b\r\n",
                 "\aMissing footnote delimiter at or before\nline 1 in structured file. Aborting.\n"}));

TEST(Footnotes, CloseThenOpenOnOneLineIsFine) {
  ConversionResult r = ConvertInMemory(Outline("a@** one\r\nmore\\ text @** next\\\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "a" + Packet5("one" + SR + "more") + " text " + Packet5("next") + HR));
}

TEST(Footnotes, Wp5FootnoteTooLongForItsSizeFieldStops) {
  std::string note;
  for (int i = 0; i < 300; ++i) note += std::string(250, 'n') + "\r\n";
  ConversionResult r = ConvertInMemory(Outline("a@** " + note + "\\\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.console.find("\aFootnote too long for WordPerfect 5.0 at or before\nline "), std::string::npos)
      << r.console;
  EXPECT_NE(r.console.find(" in structured file. Aborting.\n\a\a\a\n"), std::string::npos);
}

TEST(Footnotes, Wp5FootnoteJustUnderTheLimitIsWritten) {
  // Text of 65515 bytes makes the size field 65535.
  std::string note, written;
  while (written.size() + 200 < 65515) {
    note += std::string(199, 'n') + "\r\n";
    written += std::string(199, 'n') + SR;
  }
  const size_t rest = 65515 - written.size() - 1;
  note += std::string(rest, 'n');
  written += std::string(rest, 'n') + SR;
  ConversionResult r = ConvertInMemory(Outline("@** " + note + "\r\n\\\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(Difference(Body5(r), Head5() + Packet5(written) + HR), "");
}

}  // namespace

namespace {

// A heading line inside a footnote is numbered with the footnote's settings,
// which never protect: no protect-off may follow it, wherever it closes.
TEST(Footnotes, HeadingInsideAFootnoteGetsNoUnmatchedProtection) {
  const std::string head = Code(Wp42ProtectOn) + Pn42() + Code(Wp42IndentCode) + "A" + HR + Code(Wp42IndentEnd) +
                           Code(Wp42ProtectOff) + HR;
  const std::string inner = Code(Wp42ParagraphNumber).replace(1, 1, "\x01") + Code(Wp42IndentCode) + "inner";
  auto protect = [](ConversionSettings& s) { s.ProtectHeadings[0] = true, s.TextSpacing[0] = 1; };

  ConversionResult open = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\r\n", protect);
  EXPECT_EQ(Hex(open.document), Hex(head + "text " + Code(Wp42FootnoteStart) + "foot" + HR + inner + HR +
                                    Byte(Wp42FootnoteEnd)));

  ConversionResult closed = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\\ after\r\n", protect);
  EXPECT_EQ(Hex(closed.document), Hex(head + "text " + Code(Wp42FootnoteStart) + "foot" + HR + inner +
                                      Byte(Wp42FootnoteEnd) + " after" + HR + Code(Wp42IndentEnd)));
}

}  // namespace
