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

const std::string HR = wp42::HardReturn;
const std::string SR = wp42::SoftReturn;

std::string Pn42() { return wp42::Number(0); }
std::string Pn5() { return wp5::Number(0); }

// A heading, a blank line, then the body lines; single-spaced text so that no
// spacing code comes between.
std::string Outline(const std::string& body) { return ".HEAD 1  H\r\n\r\n" + body; }
std::string Head42() { return Pn42() + wp42::Indent + "H" + HR + wp42::IndentEnd + HR; }
std::string Head5() { return Pn5() + wp5::Indent + "H" + HR + wp5::IndentEnd + HR; }

void Single(ConversionSettings& s) { s.TextSpacing = 1; }
void Single5(ConversionSettings& s) { s.TextSpacing = 1, s.Version = WpVersion::Wp50; }

std::string Packet5(const std::string& text) { return wp5::Footnote(text); }

// The .HEAD line is dropped from the 5.0 documents' prefix for brevity.
std::string Body5(const ConversionResult& r) { return r.document.substr(66); }

TEST(Footnotes, ThreePiecesInWp42) {
  ConversionResult r = ConvertInMemory(Outline("see note@** Smith, p. 4\\ for details\r\n"), Single);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Hex(r.document), Hex(Head42() + "see note" + wp42::FootnoteStart + "Smith, p. 4" +
                                 wp42::FootnoteEnd + " for details" + HR));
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
  EXPECT_EQ(Hex(r42.document), Hex(Head42() + "a" + wp42::FootnoteStart + "one" + HR + HR + "two" +
                                   wp42::FootnoteEnd + " b" + HR));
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
    s.TextSpacing = 1, s.TextIndented = true, s.Version = WpVersion::Wp50;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(Head5() + wp5::Indent + "a" + Packet5("n") + " b" + Packet5("m") + " c" +
                               HR + wp5::IndentEnd));
}

TEST(Footnotes, OneCharacterPieceIsText) {
  ConversionResult r = ConvertInMemory(Outline("x@** n\\\r\n"), [](ConversionSettings& s) {
    s.TextSpacing = 1, s.TextIndented = true;
  });
  EXPECT_EQ(Hex(r.document), Hex(Head42() + wp42::Indent + "x" + wp42::FootnoteStart + "n" +
                                 wp42::FootnoteEnd + HR + wp42::IndentEnd));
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
            Hex(Head42() + "a" + wp42::FootnoteStart + "tail" + HR + wp42::FootnoteEnd));
}

TEST(Footnotes, OpenAtTheEndInsideAProtectedHeading) {
  // The footnote closes first, then the heading's protection.
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** note\r\n", [](ConversionSettings& s) {
    s.ProtectHeadings = true, s.Version = WpVersion::Wp50;
  });
  EXPECT_EQ(Hex(Body5(r)), Hex(wp5::ProtectOn + Pn5() + wp5::Indent + "H" + Packet5("note" + HR) +
                               wp5::ProtectOff));
}

TEST(Footnotes, InsideAHeadingDoesNotCloseIt) {
  ConversionResult r = ConvertInMemory(".HEAD 1  H@** n\\ more\r\n", Single);
  EXPECT_EQ(Hex(r.document), Hex(Pn42() + wp42::Indent + "H" + wp42::FootnoteStart + "n" +
                                 wp42::FootnoteEnd + " more" + HR + wp42::IndentEnd));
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
      s.Version = version == 2 ? WpVersion::Wp50 : WpVersion::Wp42;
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

// A stop inside a 5.0 footnote, or at a second mark on the line that opens
// it, keeps the block given as the packet opened and none of the packet,
// whose size was never known: paragraphs ending inside the footnote give
// nothing to the file.
TEST(Footnotes, AStopAtOrInsideA5FootnoteKeepsTheBlockBeforeItsPacket) {
  std::string paragraph;
  std::string kept = Head5();
  for (int i = 0; i < 50; ++i) {
    paragraph += std::string(99, 't') + "\r\n";
    kept += std::string(99, 't') + SR;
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
  const std::string head = wp42::ProtectOn + Pn42() + wp42::Indent + "A" + HR + wp42::IndentEnd +
                           wp42::ProtectOff + HR;
  const std::string inner = wp42::Number(0).replace(1, 1, "\x01") + wp42::Indent + "inner";
  auto protect = [](ConversionSettings& s) { s.ProtectHeadings = true, s.TextSpacing = 1; };

  ConversionResult open = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\r\n", protect);
  EXPECT_EQ(Hex(open.document), Hex(head + "text " + wp42::FootnoteStart + "foot" + HR + inner + HR +
                                    wp42::FootnoteEnd));

  ConversionResult closed = ConvertInMemory(".HEAD 1  A\r\n\r\ntext @** foot\r\n.HEAD 2  inner\\ after\r\n", protect);
  EXPECT_EQ(Hex(closed.document), Hex(head + "text " + wp42::FootnoteStart + "foot" + HR + inner +
                                      wp42::FootnoteEnd + " after" + HR + wp42::IndentEnd));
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
    cc->reader.RawLineNumber = 2147483647;
    try {
      ConvertStructuredFile(*cc);
    } catch (const RunEnd&) {
    }
    EXPECT_NE(console.output.find(c.message), std::string::npos) << console.output;
  }
}

}  // namespace
