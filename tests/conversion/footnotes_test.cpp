// Inline footnotes in both versions: the pieces of a cut line, the codes
// around the footnote text, the 5.0 packet's size fields, the stops, and the
// line numbers the messages give.
#include <gtest/gtest.h>

#include <memory>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/run_end.h"
#include "support/conversion_harness.h"
#include "support/expected_codes.h"
#include "writer/make_writer.h"

namespace {

const std::string kHr = wp42::kHardReturn;
const std::string kSr = wp42::kSoftReturn;

std::string Pn42() { return wp42::Number(0); }
std::string Pn5() { return wp5::Number(0); }

// A heading, a blank line, then the body lines; single-spaced text so that no
// spacing code comes between.
std::string Outline(const std::string& body) { return ".HEAD 1  H\r\n\r\n" + body; }
std::string Head42() { return Pn42() + wp42::kIndent + "H" + kHr + wp42::kIndentEnd + kHr; }
std::string Head5() { return Pn5() + wp5::kIndent + "H" + kHr + wp5::kIndentEnd + kHr; }

void Single(ConversionSettings& s) { s.textSpacing = 1; }
void Single5(ConversionSettings& s) { s.textSpacing = 1, s.version = WpVersion::Wp50; }

std::string Packet5(const std::string& text) { return wp5::Footnote(text); }

// The .HEAD line is dropped from the 5.0 documents' prefix for brevity.
std::string Body5(const ConversionResult& r) { return r.document.substr(66); }

TEST(Footnotes, ThreePiecesInWp42) {
  ConversionResult r = ConvertInMemory(Outline("see note@** Smith, p. 4\\ for details\r\n"), Single);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + "see note" + wp42::kFootnoteStart + "Smith, p. 4" +
                                 wp42::kFootnoteEnd + " for details" + kHr));
}

TEST(Footnotes, ThreePiecesInWp5) {
  ConversionResult r = ConvertInMemory(Outline("see note@** Smith, p. 4\\ for details\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "see note" + Packet5("Smith, p. 4") + " for details" + kHr));
}

TEST(Footnotes, SpanningLinesAndParagraphs) {
  const std::string in = Outline("a@** one\r\n\r\ntwo\\ b\r\n");
  ConversionResult r = ConvertInMemory(in, Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "a" + Packet5("one" + kHr + kHr + "two") + " b" + kHr));
  ConversionResult r42 = ConvertInMemory(in, Single);
  EXPECT_EQ(Hex(r42.document), Hex(Head42() + "a" + wp42::kFootnoteStart + "one" + kHr + kHr + "two" +
                                   wp42::kFootnoteEnd + " b" + kHr));
}

TEST(Footnotes, BackToBackAndMarkAtLineEnd) {
  // "@**" at the end of a line opens a footnote with an empty piece, a lone
  // return inside the footnote.
  ConversionResult r = ConvertInMemory(Outline("x@** a\\@** b\\ y@**\r\nz\\\r\n"), Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "x" + Packet5("a") + Packet5("b") + " y" + Packet5(kHr + "z") + kHr));
}

TEST(Footnotes, BackslashRightAfterTheMarkIsRemovedWithIt) {
  // The footnote opens the paragraph; main text's paragraph starts after it,
  // and its leading blank goes as any paragraph's does.
  ConversionResult r = ConvertInMemory(Outline("@**\\note\\ end\r\n"), Single5);
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + Packet5("note") + "end" + kHr));
}

TEST(Footnotes, BackslashInMainTextIsText) {
  ConversionResult r = ConvertInMemory(Outline("a\\b\r\n"), Single);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + "a\\b" + kHr));
}

TEST(Footnotes, PieceCutAtAFootnoteStaysInItsParagraph) {
  // Text indented to its heading: one indent at the start, one end after the
  // line, however many footnotes cut the line.
  ConversionResult r = ConvertInMemory(Outline("a@** n\\ b@** m\\ c\r\n"), [](ConversionSettings& s) {
    s.textSpacing = 1, s.textIndented = true, s.version = WpVersion::Wp50;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + wp5::kIndent + "a" + Packet5("n") + " b" + Packet5("m") + " c" +
                               kHr + wp5::kIndentEnd));
}

TEST(Footnotes, OneCharacterPieceIsText) {
  ConversionResult r = ConvertInMemory(Outline("x@** n\\\r\n"), [](ConversionSettings& s) {
    s.textSpacing = 1, s.textIndented = true;
  });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + wp42::kIndent + "x" + wp42::kFootnoteStart + "n" +
                                 wp42::kFootnoteEnd + kHr + wp42::kIndentEnd));
}

TEST(Footnotes, Wp5PacketStaysWholeBeyondTheFlushThreshold) {
  // Many paragraph ends inside the footnote, and more than the buffer's
  // 15000 bytes: the packet is written in one piece with both sizes right.
  // Main text goes on in its paragraph after the footnote.
  std::string note, written;
  for (int i = 0; i < 90; ++i) {
    note += std::string(200, 'n') + "\r\n\r\n";
    written += std::string(200, 'n') + kHr + kHr;
  }
  ConversionResult r = ConvertInMemory(Outline("a@** " + note + "\\ b\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Difference(Body5(r), Head5() + "a" + Packet5(written) + " b" + kHr), "");
}

TEST(Footnotes, OpenAtTheEndOfTheFileIsClosed) {
  ConversionResult r5 = ConvertInMemory(Outline("a@** tail\r\n"), Single5);
  EXPECT_EQ(r5.exitCode, 0);
  EXPECT_EQ(Hex(Body5(r5)), Hex(Head5() + "a" + Packet5("tail" + kHr)));
  ConversionResult r42 = ConvertInMemory(Outline("a@** tail\r\n"), Single);
  EXPECT_EQ(Hex(r42.document),
            Hex(Head42() + "a" + wp42::kFootnoteStart + "tail" + kHr + wp42::kFootnoteEnd));
}

TEST(Footnotes, OpenAtTheEndInsideAProtectedHeading) {
  // The footnote closes first, then the heading's protection.
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** note\r\n", [](ConversionSettings& s) {
    s.protectHeadings = true, s.version = WpVersion::Wp50;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(wp5::kProtectOn + Pn5() + wp5::kIndent + "H" + Packet5("note" + kHr) +
                               wp5::kProtectOff));
}

TEST(Footnotes, InsideAHeadingDoesNotCloseIt) {
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** n\\ more\r\n", Single);
  EXPECT_EQ(Hex(r.document), Hex(Pn42() + wp42::kIndent + "H" + wp42::kFootnoteStart + "n" +
                                 wp42::kFootnoteEnd + " more" + kHr + wp42::kIndentEnd));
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
      s.version = version == 2 ? WpVersion::Wp50 : WpVersion::Wp42;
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
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + "a" + Packet5("one" + kSr + "more") + " text " + Packet5("next") + kHr));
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
    written += std::string(199, 'n') + kSr;
  }
  const size_t rest = 65515 - written.size() - 1;
  note += std::string(rest, 'n');
  written += std::string(rest, 'n') + kSr;
  ConversionResult r = ConvertInMemory(Outline("@** " + note + "\r\n\\\r\n"), Single5);
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(Difference(Body5(r), Head5() + Packet5(written) + kHr), "");
}

// A stop inside a 5.0 footnote, or at a second mark on the line that opens
// it, keeps the block given as the packet opened and none of the packet,
// whose size was never known: paragraphs ending inside the footnote give
// nothing to the file.
TEST(Footnotes, AStopAtOrInsideA5FootnoteKeepsTheBlockBeforeItsPacket) {
  std::string paragraph;
  std::string kept = Head5();
  for (int i = 0; i < 50; ++i) {
    paragraph += std::string(99, 't') + "\r\n";
    kept += std::string(99, 't') + kSr;
  }
  kept += "x";
  std::string inside = "x@** ";
  for (int i = 0; i < 50; ++i) inside += std::string(99, 'n') + "\r\n\r\n";
  inside += "more @** y\r\n";
  const struct {
    const char* what;
    std::string rest;
    const char* line;
  } cases[] = {{"a mark inside the footnote", inside, "line 153 in"},
               {"a second mark on its opening line", "x@** a @** b\r\n", "line 53 in"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConversionResult r = ConvertInMemory(".HEAD 1  H\r\n\r\n" + paragraph + c.rest, Single5);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.console.find(std::string("Missing footnote delimiter at or before\n") + c.line), std::string::npos)
        << r.console;
    EXPECT_EQ(Difference(Body5(r), kept), "");
  }
}

}  // namespace

namespace {

// A heading line inside a footnote is numbered with the footnote's settings,
// which never protect: no protect-off may follow it, wherever it closes.
TEST(Footnotes, HeadingInsideAFootnoteGetsNoUnmatchedProtection) {
  const std::string head = wp42::kProtectOn + Pn42() + wp42::kIndent + "A" + kHr + wp42::kIndentEnd +
                           wp42::kProtectOff + kHr;
  const std::string inner = wp42::Number(0).replace(1, 1, "\x01") + wp42::kIndent + "inner";
  auto protect = [](ConversionSettings& s) { s.protectHeadings = true, s.textSpacing = 1; };

  ConversionResult open = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\r\n", protect);
  EXPECT_EQ(Hex(open.document), Hex(head + "text " + wp42::kFootnoteStart + "foot" + kHr + inner + kHr +
                                    wp42::kFootnoteEnd));

  ConversionResult closed = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\\ after\r\n", protect);
  EXPECT_EQ(Hex(closed.document), Hex(head + "text " + wp42::kFootnoteStart + "foot" + kHr + inner +
                                      wp42::kFootnoteEnd + " after" + kHr + wp42::kIndentEnd));
}

}  // namespace

namespace {

// The line numbers in messages go on past 2^31 lines: the conversion starts
// as if 2^31 - 2 lines came before the outline's first.
TEST(LineNumbers, GoOnPastTwoToThe31) {
  struct Case {
    const char* name;
    const char* input;
    const char* message;
  };
  const Case cases[] = {
      {"missing delimiter", ".HEAD 1  H\r\n\r\nsee@** a @** b\r\n",
       "Missing footnote delimiter at or before\nline 2147483649 in structured file."},
      {"footnote never closed", ".HEAD 1  H\r\n\r\nsee@** a\r\n",
       "Footnote begun at line 2147483649 in structured file never closed."},
      {"bad level", ".HEAD 1  H\r\n.HEAD x9 bad\r\n", "error reading level number\nline 2147483648 in structured file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionSettings settings;
    Console console;
    ConsoleStartMemory(console, "");
    TextInput in;
    OpenTextInputMemory(in, c.input);
    std::string document;
    ByteFile out;
    UseMemoryFile(out, &document);
    auto writer = MakeWriter(DocumentFormat::Wp42, out, console);
    auto cc = std::make_unique<ConversionContext>(ConversionContext{settings, in, *writer, console, {}, {}, {}, {}});
    cc->reader.rawLineNumber = 2147483647;
    try {
      ConvertStructuredFile(*cc);
    } catch (const RunEnd&) {
    }
    EXPECT_NE(console.output.find(c.message), std::string::npos) << console.output;
  }
}

}  // namespace
