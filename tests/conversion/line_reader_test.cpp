// The line reader on its own: the kinds of lines, how each delivered line is
// closed, the look-ahead at the end of the input, and long lines split into
// parts without losing a character.
#include <gtest/gtest.h>

#include <memory>

#include "conversion/line_reader.h"
#include "support/conversion_harness.h"
#include "support/expected_codes.h"

namespace {

// Runs the line reader over structured files held in memory and compares what it delivers, byte
// for byte, with what each test expects. Building a Reading does the whole run: it opens the
// input, reads the first line, then takes and finishes lines in turn until none is left. The tests
// then look at the lines with their flags, at the footnote edges noted on the way and at the line
// counter left in the reader state. Long lines and lines with footnotes come back as several
// entries, so an index counts pieces, not lines of the file.
struct Delivered {
  std::string line;
  bool endOfParagraph;
  bool isHeading;
  bool isAtCommand;
  bool operator==(const Delivered&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Delivered. Hex makes the closing return bytes visible in a failure.
void PrintTo(const Delivered& d, std::ostream* os) {
  *os << "{" << Hex(d.line) << (d.endOfParagraph ? " EOP" : "") << (d.isHeading ? " HEAD" : "")
      << (d.isAtCommand ? " CMD" : "") << "}";
}

// Delivers every line of a structured file, the first read as the driver
// does, and what each opens and closes.
struct Reading {
  // Kept as a member so that the bytes live as long as the input opened on them.
  std::string text;
  ConversionSettings settings;
  Console console;
  TextInput in;
  std::unique_ptr<ReaderState> state = std::make_unique<ReaderState>();
  std::vector<Delivered> lines;
  std::vector<std::string> footnoteEdges;
  explicit Reading(std::string input) : text(std::move(input)) {
    ConsoleStartMemory(console, "");
    OpenTextInputMemory(in, text);
    ReaderContext rc{*state, in, settings, console};
    ReadFirstLine(rc);
    DeliveredLine d;
    while (TakeLine(rc, d)) {
      // Noted between the two calls, while the text still lacks its return. FinishLine adds the
      // return to the same text, so lines is filled after it.
      footnoteEdges.push_back(std::string(d.followsFootnote ? "closes " : "") + (d.opensFootnote ? "opens " : "") +
                              d.text->Str());
      FinishLine(rc, d);
      lines.push_back({d.text->Str(), d.endOfParagraph, d.isHeading, d.isAtCommand});
    }
  }
};

const std::string kHr = wp42::kHardReturn;
const std::string kSr = wp42::kSoftReturn;

struct ReaderCase {
  const char* name;
  std::string input;
  std::vector<Delivered> expected;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderCases, DeliversLinesWithTheirFlags) {
  // Whole vectors are compared, so a line too many or too few fails just as a wrong flag does.
  EXPECT_EQ(Reading(GetParam().input).lines, GetParam().expected);
}

const char* H = ".HEAD 1  Heading";

// In these cases the return that closes a line of text depends on the line after it. A blank or
// indented line, a heading, a command such as "@s2" or the end of the input makes it a hard return
// with endOfParagraph set; other text, even text that starts with a tab, makes it a soft one. A
// line of blanks counts as empty and closes hard itself. A last heading line of 8 characters is
// dropped, one of 11 is delivered.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReaderCases,
    testing::Values(
        ReaderCase{"OnlyTheHeadingLine", ".HEAD 1  Heading", {{std::string(H) + kHr, true, true, false}}},
        ReaderCase{"LastShortHeadingNeverDelivered",
                   ".HEAD 1  Heading\r\ntext\r\n.HEAD  1\r\n",
                   {{std::string(H) + kSr, false, true, false}, {"text" + kHr, true, false, false}}},
        ReaderCase{"LastHeadingOfElevenCharacters",
                   ".HEAD 1  Heading\r\n.HEAD 1  AB\r\n",
                   {{std::string(H) + kHr, true, true, false}, {".HEAD 1  AB" + kHr, true, true, false}}},
        ReaderCase{"BlankLineBetweenTextLines",
                   ".HEAD 1  Heading\r\nabc \r\n    \r\ndef\r\n",
                   {{std::string(H) + kSr, false, true, false},
                    {"abc" + kHr, true, false, false},
                    {kHr, true, false, false},
                    {"def" + kHr, true, false, false}}},
        ReaderCase{"TabIsNoIndent",
                   ".HEAD 1  Heading\r\n\r\nabc\r\n\tdef\r\n",
                   {{std::string(H) + kHr, true, true, false},
                    {kHr, true, false, false},
                    {"abc" + kSr, false, false, false},
                    {"\tdef" + kHr, true, false, false}}},
        ReaderCase{"BlankBeforeIndentedLineBecomesHardReturn",
                   ".HEAD 1  Heading\r\n\r\nabc \r\n indented\r\n",
                   {{std::string(H) + kHr, true, true, false},
                    {kHr, true, false, false},
                    {"abc" + kHr, true, false, false},
                    {" indented" + kHr, true, false, false}}},
        ReaderCase{"CommandLinesAndLookAlikes",
                   ".HEAD 1  Heading\r\n@s2\r\n@x\r\n@*\r\n@\r\n.head\r\n",
                   {{std::string(H) + kHr, true, true, false},
                    {"@s2" + kSr, false, false, true},
                    {"@x" + kSr, false, false, false},
                    {"@*" + kSr, false, false, false},
                    {"@" + kSr, false, false, false},
                    {".head" + kHr, true, false, false}}},
        // "It ended. " before a capitalised one-word line keeps its blank.
        ReaderCase{"SentenceEndKeepsTheBlank",
                   ".HEAD 1  Heading\r\n\r\nIt ended. \r\nThen\r\nsome more \r\ntext\r\n",
                   {{std::string(H) + kHr, true, true, false},
                    {kHr, true, false, false},
                    {"It ended. " + kSr, false, false, false},
                    {"Then" + kSr, false, false, false},
                    {"some more" + kSr, false, false, false},
                    {"text" + kHr, true, false, false}}},
        ReaderCase{"ControlZEndsTheInput",
                   ".HEAD 1  Heading\r\nabc\r\n\x1Axyz\r\n",
                   {{std::string(H) + kSr, false, true, false}, {"abc" + kHr, true, false, false}}}));

TEST(LineReader, TheLookAheadLineKnowsItsNumberInTheFile) {
  Reading r(".HEAD 1  A\r\nb\r\nc\r\nd\r\n");
  // The counter stops at the last line read, 4 of 4; finding the end of the input does not advance
  // it.
  EXPECT_EQ(r.state->rawLineNumber, 4);
}

// A footnote opens with the piece after its mark and ends before the piece
// after its backslash, each known as the piece is taken, before the line
// after it is read.
TEST(LineReader, PiecesTellWhereAFootnoteOpensAndEnds) {
  Reading r(".HEAD 1  A\r\nsee@** a\r\nnote\\ b@** c\\\r\nend\r\n");
  // The blank after the opening mark is dropped, giving "a", but the one after the backslash
  // belongs to the text, hence two blanks in "closes  b". A backslash at the end of its line still
  // yields a piece, an empty one, to carry the closing edge.
  EXPECT_EQ(r.footnoteEdges, (std::vector<std::string>{".HEAD 1  A", "see", "opens a", "note", "closes  b",
                                                      "opens c", "closes ", "end"}));
  EXPECT_EQ(r.lines[1].line, "see");
  EXPECT_FALSE(r.lines[1].endOfParagraph);
}

TEST(LineReader, LongLineIsSplitAfterItsLastBlankAndNothingIsLost) {
  // 600 characters of words: parts of at most 254 characters, each ending in
  // its blank, and every part after the first is text whatever it starts with.
  std::string word = "abcdefghi ";
  std::string longLine;
  while (longLine.size() < 590) longLine += word;
  longLine += ".HEAD 1  x";
  Reading r(".HEAD 1  A\r\n\r\n" + longLine + "\r\n");
  // The heading, the empty line, then parts of 250, 250 and 100 characters.
  ASSERT_EQ(r.lines.size(), 5u);
  std::string joined;
  for (size_t i = 2; i < r.lines.size(); ++i) {
    const Delivered& d = r.lines[i];
    EXPECT_LE(d.line.size(), 255u);
    EXPECT_FALSE(d.isHeading);
    // A soft return stands in place of the blank at the cut, so the blank is put back for it; the
    // hard return at the end replaced nothing.
    joined += d.line.substr(0, d.line.size() - 1);
    joined += d.line.back() == kSr[0] ? " " : "";
  }
  // The last blank within 254 characters is the 250th, and the return takes its place.
  EXPECT_EQ(r.lines[2].line, longLine.substr(0, 249) + kSr);
  EXPECT_FALSE(r.lines[2].endOfParagraph);
  EXPECT_TRUE(r.lines.back().endOfParagraph);
  EXPECT_EQ(joined, longLine);
  // Parts do not count as lines: three lines were read, though five entries came out.
  EXPECT_EQ(r.state->rawLineNumber, 3);
}

// No return goes where a word is cut: the word goes on in the next part.
TEST(LineReader, LongLineWithoutBlanksIsCutAt254) {
  std::string longLine(300, 'x');
  Reading r(".HEAD 1  A\r\n\r\n" + longLine + "\r\nnext\r\n");
  ASSERT_EQ(r.lines.size(), 5u);
  EXPECT_EQ(r.lines[2].line, std::string(254, 'x'));
  // The remaining 300 - 254 = 46 characters end the line of the file, so here a return is added,
  // soft because plain text follows.
  EXPECT_EQ(r.lines[3].line, std::string(46, 'x') + kSr);
  EXPECT_EQ(r.lines[4].line, "next" + kHr);
}

TEST(LineReader, PartOfBlanksIsNotEmpty) {
  std::string longLine = std::string(254, 'x') + "      y";
  Reading r(".HEAD 1  A\r\n\r\n" + longLine + "\r\n");
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[3].line, "      y" + kHr);
  // Blanks that open a part after a cut are no indent. Taken for one, they would end a paragraph
  // at the cut and both parts would carry the flag.
  EXPECT_FALSE(r.lines[3].endOfParagraph && r.lines[2].endOfParagraph);
}

TEST(LineReader, BlanksBeforeALongWordStayWithTheWord) {
  // Cut after its blanks, the line would lose its word to a part of its own.
  const std::string word(300, 'w');
  Reading r(".HEAD 1  A\r\nprev\r\n   " + word + "\r\n");
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[1].line, "prev" + kHr);
  EXPECT_TRUE(r.lines[1].endOfParagraph);
  // The three blanks and 251 characters of the word fill the 254; the other 49 follow in the next
  // part.
  EXPECT_EQ(r.lines[2].line, "   " + word.substr(0, 251));
  EXPECT_EQ(r.lines[3].line, word.substr(251) + kHr);
}

TEST(LineReader, LineOfBlanksOnlyBeforeALongWordStaysAnIndentedLine) {
  const std::string word(30, 'w');
  Reading r(".HEAD 1  A\r\nprev\r\n" + std::string(260, ' ') + word + "\r\n");
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_TRUE(r.lines[1].endOfParagraph);
  // The first 254 of the 260 blanks form a part of their own with no return, and the other six
  // stay before the word.
  EXPECT_EQ(r.lines[2].line, std::string(254, ' '));
  EXPECT_EQ(r.lines[3].line, "      " + word + kHr);
}

TEST(LineReader, LongFirstLineIsSplitToo) {
  std::string first = ".HEAD 1  ";
  while (first.size() < 300) first += "word ";
  first += "end";
  Reading r(first + "\r\n");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_TRUE(r.lines[0].isHeading);
  // The 254th character is a blank (9 for the heading start, then 49 times "word "), so 253 remain
  // before the return and the next part begins at offset 254.
  EXPECT_EQ(r.lines[0].line, first.substr(0, 253) + kSr);
  EXPECT_FALSE(r.lines[1].isHeading);
  EXPECT_EQ(r.lines[1].line, first.substr(254) + kHr);
}

TEST(LineReader, ExactlyTwoHundredFiftyFourCharactersIsOneLine) {
  std::string line(254, 'x');
  Reading r(".HEAD 1  A\r\n\r\n" + line + "\r\n");
  ASSERT_EQ(r.lines.size(), 3u);
  // The limit leaves out the return: with it the delivered line has 255 characters.
  EXPECT_EQ(r.lines[2].line, line + kHr);
}

}  // namespace
