// A conversion's stops and warnings as a user meets them: the console text
// after "Beginning to read Structured File", the exit code, and what the
// document holds afterwards. An OpenDocument output converts as 5.0 does,
// whatever the version setting.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/process_runner.h"
#include "writer/odt_available.h"

namespace {

struct StopCase {
  const char* name;
  std::string outline;
  const char* version;
  std::string consoleAfterStart;
  int exitCode;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ConversionStops : public testing::TestWithParam<StopCase> {};

TEST_P(ConversionStops, ShowTheirMessageAndEndWithTheirCode) {
  const StopCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "IN.TXT", c.outline);
  ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", c.version}, "", {}, dir.path);
  const std::string start = "Beginning to read Structured File\n";
  ASSERT_NE(r.out.find(start), std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(r.out.find(start) + start.size()), c.consoleAfterStart);
  EXPECT_EQ(r.exitCode, c.exitCode);
  // A file that is no outline is refused before the document begins, and
  // leaves none; a later stop before any paragraph end was written out leaves
  // the document as begun: empty in 4.2, the prefix alone in 5.0.
  if (c.consoleAfterStart.starts_with("Input is not a structured file.")) {
    EXPECT_FALSE(std::filesystem::exists(dir / "OUT.WP"));
  } else if (c.exitCode == 3) {
    EXPECT_EQ(ReadFile(dir / "OUT.WP").size(), std::string(c.version) == "/xR=50" ? 66u : 0u);
  }
  // Without /xR the version is 4.2: an OpenDocument output still has the 5.0
  // level limit and no 4.2 warning after DONE.
  if (kOdtAvailable && std::string(c.version) == "/xR=50") {
    ProcessResult odt = RunZirno({"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "", {}, dir.path);
    EXPECT_EQ(odt.out, r.out);
    EXPECT_EQ(odt.exitCode, r.exitCode);
  }
}

const char* kAbort = "\a\a\a\n";

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConversionStops,
    testing::Values(
        StopCase{"Done", ".HEAD 1  A\r\n\r\ntext\r\n", "/xR=50", "\aDONE\n", 0},
        StopCase{"EighthLevelAfterLoweringIn5", ".HEAD 1  A\r\n.HEAD 9  deep\r\n", "/xR=50", "\aDONE\n", 0},
        StopCase{"NotAStructuredFile", "Hello\r\n", "/xR=42", std::string("Input is not a structured file.\n") + kAbort,
                 3},
        StopCase{"NotAStructuredFileIn5", "Hello\r\n", "/xR=50",
                 std::string("Input is not a structured file.\n") + kAbort, 3},
        StopCase{"MissingFootnoteDelimiter", ".HEAD 1  H\r\n\r\nsee@** a @** b\r\n", "/xR=50",
                 std::string("\aMissing footnote delimiter at or before\nline 3 in structured file. Aborting.\n") +
                     kAbort,
                 3},
        StopCase{"TooManyLevels", ".HEAD 1  A\r\n.HEAD 8  deep\r\n", "/xR=42",
                 std::string("\atoo many outline levels\nline 2 in structured file.\n") + kAbort, 3},
        StopCase{"TooManyLevelsIn5", ".HEAD 1  A\r\n\r\ntext\r\n.HEAD 10 deep\r\n", "/xR=50",
                 std::string("\atoo many outline levels\nline 4 in structured file.\n") + kAbort, 3},
        StopCase{"BadLevel", ".HEAD 1  A\r\n.HEAD x  bad\r\n", "/xR=50",
                 std::string("\aerror reading level number\nline 2 in structured file.\n") + kAbort, 3},
        StopCase{"BadFirstLevel", ".HEAD    bad\r\n", "/xR=42",
                 std::string("\aerror reading level number\nline 1 in structured file.\n") + kAbort, 3},
        StopCase{"FootnoteNeverClosedIn42", ".HEAD 1  A\r\n\r\nsee@** a\r\nb\r\n", "/xR=42",
                 "Footnote begun at line 3 in structured file never closed. Check file.\n\aDONE\nWARNING!\n"
                 "\n  You MUST do an EXTENDED search for something not in\n  the file (e.g., qqqq) or do a spelling "
                 "check (word \n  count option) the first time you load the translated\n  document into WordPerfect "
                 "Version 4.2.\n\n\n",
                 0},
        StopCase{"MissingFootnoteDelimiterIn42", ".HEAD 1  H\r\n\r\nsee@** a\r\nmore @** b\r\n", "/xR=42",
                 std::string("\aMissing footnote delimiter at or before\nline 4 in structured file. Aborting.\n") +
                     kAbort,
                 3},
        StopCase{"FootnoteNeverClosed", ".HEAD 1  A\r\n\r\ntext\r\nsee@** a\r\nb\r\n", "/xR=50",
                 "Footnote begun at line 4 in structured file never closed. Check file.\n\aDONE\n", 0},
        StopCase{"SpacingCommandWarns", ".HEAD 1  A\r\n@S3\r\ntext\r\n", "/xR=50",
                 "Error in number after @S.  Ignoring command.\n\aDONE\n", 0},
        StopCase{"DoubleSubscriptWarns", ".HEAD 1  A\r\n\r\nx\xBF" "a\xBF" "b\xBE\r\n", "/xR=50",
                 "Double Subscripting.  Probable error. Check file.\n\aDONE\n", 0},
        StopCase{"DoubleSuperscriptWarns", ".HEAD 1  A\r\n\r\nx\xBE" "a\xBE" "b\xBF\r\n", "/xR=50",
                 "DoubleSuperscipring. Probably error. Check file.\n\aDONE\n", 0},
        // A Ctrl-Z ends the outline; text after it is named by the mark's line.
        StopCase{"TextAfterCtrlZ", ".HEAD 1  A\r\n\r\ntext\r\n\x1A.HEAD 1  B\r\n\r\nmore\r\n", "/xR=50",
                 "Text after the end-of-file mark (Ctrl-Z) at line 4 was not read.\n\aDONE\n", 0},
        StopCase{"TextAfterCtrlZInsideALine", ".HEAD 1  A\r\n\r\ntext\x1Amore\r\n", "/xR=50",
                 "Text after the end-of-file mark (Ctrl-Z) at line 3 was not read.\n\aDONE\n", 0},
        StopCase{"TextAfterCtrlZAfterALoneCr", ".HEAD 1  A\r\n\r\ntext\r\x1Amore", "/xR=50",
                 "Text after the end-of-file mark (Ctrl-Z) at line 4 was not read.\n\aDONE\n", 0},
        StopCase{"ATabAfterCtrlZIsText", ".HEAD 1  A\r\n\r\ntext\r\n\x1A\t", "/xR=50",
                 "Text after the end-of-file mark (Ctrl-Z) at line 4 was not read.\n\aDONE\n", 0},
        StopCase{"OnlyMarksBlanksAndLineEndsAfterCtrlZ", ".HEAD 1  A\r\n\r\ntext\r\n\x1A\x1A  \r\n\n\r\x1A", "/xR=50",
                 "\aDONE\n", 0},
        StopCase{"TextAfterCtrlZInAnOpenFootnote", ".HEAD 1  A\r\n\r\nsee@** a\r\n\x1A" "b\\\r\n", "/xR=50",
                 "Text after the end-of-file mark (Ctrl-Z) at line 4 was not read.\nFootnote begun at line 3 in "
                 "structured file never closed. Check file.\n\aDONE\n",
                 0}));

// cat a.txt b.txt, where a.txt ends with Ctrl-Z: the document is a.txt's,
// and the warning comes however far after the mark the text begins.
TEST(ConversionStops, JoinedFilesConvertUpToTheEndOfFileMark) {
  const std::string first = ".HEAD 1  First\r\n\r\nThe first file's text.\r\n";
  const std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"};
  TempDir alone;
  WriteFile(alone / "IN.TXT", first);
  ASSERT_EQ(RunZirno(args, "", {}, alone.path).exitCode, 0);
  for (const bool textFollows : {true, false}) {
    SCOPED_TRACE(textFollows ? "text after blanks" : "blanks only");
    TempDir dir;
    WriteFile(dir / "IN.TXT", first + "\x1A" + std::string(100000, ' ') + (textFollows ? "\r\n.HEAD 1  Second\r\n" : ""));
    ProcessResult r = RunZirno(args, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, 0);
    const std::string warning = "Text after the end-of-file mark (Ctrl-Z) at line 4 was not read.\n\aDONE\n";
    EXPECT_EQ(r.out.find(warning) != std::string::npos, textFollows) << r.out;
    EXPECT_EQ(ReadFile(dir / "OUT.WP"), ReadFile(alone / "OUT.WP"));
  }
}

TEST(ConversionStops, Wp5FootnoteTooLongStopsWithItsLine) {
  std::string outline = ".HEAD 1  H\r\n\r\na@** ";
  for (int i = 0; i < 300; ++i) outline += std::string(250, 'n') + "\r\n";
  TempDir dir;
  WriteFile(dir / "IN.TXT", outline);
  ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "", {}, dir.path);
  EXPECT_EQ(r.exitCode, 3);
  const std::string head = "\aFootnote too long for WordPerfect 5.0 at or before\nline ";
  const size_t at = r.out.find(head);
  ASSERT_NE(at, std::string::npos) << r.out;
  // Each footnote line adds 251 bytes; the packet passes its 65535-byte size
  // field with the 262nd of them, file line 264.
  EXPECT_EQ(r.out.substr(at + head.size()), "264 in structured file. Aborting.\n\a\a\a\n");
}

// Once paragraphs have been given to the document, a stop keeps them: the
// stopped document is the whole run's document up to a paragraph's end.
TEST(ConversionStops, AStopKeepsTheParagraphsGivenToTheDocument) {
  std::string paragraphs = ".HEAD 1  H\r\n";
  for (int i = 0; i < 60; ++i) paragraphs += "\r\nParagraph " + std::to_string(i) + " " + std::string(90, 'x') + "\r\n";
  for (const auto& [version, badHeading] : {std::pair{"/xR=42", ".HEAD 8  deep\r\n"}, {"/xR=50", ".HEAD 10 deep\r\n"}}) {
    TempDir dir;
    WriteFile(dir / "WHOLE.TXT", paragraphs);
    WriteFile(dir / "STOPS.TXT", paragraphs + badHeading + "\r\nNever written.\r\n");
    ASSERT_EQ(RunZirno({"1", "WHOLE.TXT", "WHOLE.WP", "/TI=N", "/IH=N", "/ST=1", version}, "", {}, dir.path).exitCode, 0);
    ProcessResult r = RunZirno({"1", "STOPS.TXT", "STOPS.WP", "/TI=N", "/IH=N", "/ST=1", version}, "", {}, dir.path);
    ASSERT_EQ(r.exitCode, 3) << r.out;
    const std::string whole = ReadFile(dir / "WHOLE.WP"), stopped = ReadFile(dir / "STOPS.WP");
    EXPECT_GE(stopped.size(), 4096u) << version;
    EXPECT_LT(stopped.size(), whole.size()) << version;
    EXPECT_TRUE(whole.starts_with(stopped)) << version;
    // The cut falls at a paragraph's hard return (0A); the blank line's own
    // return and the next paragraph follow in the whole document.
    EXPECT_EQ(stopped.back(), '\x0A') << version;
    EXPECT_EQ(whole.substr(stopped.size(), 11), "\nParagraph ") << version;
  }
}

// A 5.0 footnote's size field counts 20 bytes of its codes besides its text:
// 65515 bytes of text give the largest size, 65535 (FF FF); one byte more
// cannot be written and stops the run.
std::string FootnoteOfTextBytes(int textBytes, bool closed = true) {
  std::string outline = ".HEAD 1  H\r\n\r\nx@** ";
  // Each line of 99 letters comes out as 100 bytes, with its soft return.
  for (; textBytes >= 100; textBytes -= 100) outline += std::string(99, 'n') + "\r\n";
  return outline + std::string(static_cast<size_t>(textBytes), 'n') + (closed ? "\\ y\r\n" : "\r\n");
}

TEST(ConversionStops, Wp5FootnoteOfTheLargestSizeFits) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", FootnoteOfTextBytes(65515));
  ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "", {}, dir.path);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const std::string doc = ReadFile(dir / "OUT.WP");
  const size_t open = doc.find("\xD6\x00\xFF\xFF", 0, 4);
  ASSERT_NE(open, std::string::npos);
  // The packet: 4 bytes before its size field's count begins, 65535 after.
  ASSERT_GE(doc.size(), open + 4 + 65535);
  EXPECT_EQ(doc.substr(open + 4 + 65535 - 4, 4), std::string("\xFF\xFF\x00\xD6", 4));
  EXPECT_EQ(doc.substr(open + 4 + 65535), " y\n");
}

// Closed by its backslash or never closed, the footnote's last line, the
// 658th of the file, makes it too long.
TEST(ConversionStops, Wp5FootnoteOneByteLongerStops) {
  for (bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "never closed");
    TempDir dir;
    WriteFile(dir / "IN.TXT", FootnoteOfTextBytes(65516, closed));
    ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.out.find("\aFootnote too long for WordPerfect 5.0 at or before\nline 658 in structured file."),
              std::string::npos)
        << r.out;
  }
}
}  // namespace
