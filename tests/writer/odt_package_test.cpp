// The OpenDocument package as unzip and xmllint read it: mimetype first and
// stored, every part listed and well formed, and a valid document holding
// what was written whenever the run ends, stopped or failed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/run_end.h"
#include "support/odt_driver.h"
#include "support/odt_reader.h"
#include "support/small_file_system.h"
#include "writer/odt/odt_writer.h"

namespace {

// Matches by local name, so no namespace prefix has to be declared for the query. The count comes
// back as a string: "0" for a missing entry, "2" for one listed twice. The path goes between
// single quotes and so must not contain one.
std::string ManifestCount(const std::string& manifest, const std::string& path) {
  return XPathString(manifest, "count(//*[local-name()='file-entry'][@*[local-name()='full-path']='" + path + "'])");
}

TEST(OdtPackage, MimetypeFirstStoredAndEveryPartListed) {
  auto run = WriteOdt([](DocumentWriter& w) { WriteHeading(w, 0, "Overview"); });
  const std::string& b = run->bytes;
  // The fixed header with its name takes 38 bytes and the media type 39. This must stop the test
  // on a shorter file, since substr throws when it starts past the end.
  ASSERT_GT(b.size(), 38u + 39u);
  // The first local header: signature, method 0 (stored), name length 8, no
  // extra field, the name, then the media type as it stands.
  EXPECT_EQ(b.substr(0, 4), "PK\x03\x04");
  // The length is given because a string built from the literal alone would end at its first zero
  // byte.
  EXPECT_EQ(b.substr(8, 2), std::string("\0\0", 2));
  // Two little-endian fields of two bytes each: name length 8, extra length 0. With no extra
  // field, the contents start at 30 + 8 = 38.
  EXPECT_EQ(b.substr(26, 4), std::string("\x08\0\0\0", 4));
  EXPECT_EQ(b.substr(30, 8), "mimetype");
  EXPECT_EQ(b.substr(38, 39), "application/vnd.oasis.opendocument.text");

  EXPECT_EQ(PackageProblem(run->path), "");
  EXPECT_EQ(ManifestCount(PackagePart(run->path, "META-INF/manifest.xml"), "/"), "1");
}

HeadingStart ProtectedHeading(int level = 0, int numberIndent = 0) {
  HeadingStart h;
  h.level = level;
  h.protect = true;
  h.numberIndent = numberIndent;
  return h;
}

// Tab stops up to an indent, as to a heading of that level.
ParagraphLook IndentedLook(int headingIndent) {
  ParagraphLook look;
  look.headingIndent = headingIndent;
  return look;
}

// The calls of a small outline, one at a time, with the text each adds.
struct Step {
  // One call per step, so that a run can be cut off between any two. Steps that put no words into
  // the document leave text at its default.
  std::function<void(DocumentWriter&)> call;
  const char* text = "";
};

std::vector<Step> OutlineSteps() {
  return {
      {[](DocumentWriter& w) { w.HeadingBegin(ProtectedHeading()); }},
      {[](DocumentWriter& w) { w.AttributeOn(Attribute::Underline); }},
      {[](DocumentWriter& w) { w.Text("Heading"); }, "Heading"},
      {[](DocumentWriter& w) { w.ParagraphBreak(); }},
      {[](DocumentWriter& w) { w.HeadingEnd(); }},
      {[](DocumentWriter& w) { w.KeepPoint(); }},
      {[](DocumentWriter& w) { w.FootnoteBegin(); }},
      {[](DocumentWriter& w) { w.Text("leading note"); }, "leading note"},
      {[](DocumentWriter& w) { w.FootnoteEnd(); }},
      {[](DocumentWriter& w) { w.ParagraphBegin(IndentedLook(0)); }},
      {[](DocumentWriter& w) { w.Text("underlined"); }, "underlined"},
      {[](DocumentWriter& w) { w.Script(ScriptMark::Raise); }},
      {[](DocumentWriter& w) { w.Text("up"); }, "up"},
      {[](DocumentWriter& w) { w.FootnoteBegin(); }},
      {[](DocumentWriter& w) { w.AttributeOn(Attribute::Bold); }},
      {[](DocumentWriter& w) { w.Text("bold note"); }, "bold note"},
      {[](DocumentWriter& w) { w.ParagraphBreak(); }},
      {[](DocumentWriter& w) { w.Text("second"); }, "second"},
      {[](DocumentWriter& w) { w.FootnoteEnd(); }},
      {[](DocumentWriter& w) { w.LineBreak(); }},
      {[](DocumentWriter& w) { w.Character(U'\u00E9'); }, "\xC3\xA9"},
      {[](DocumentWriter& w) { w.ParagraphBreak(); }},
      {[](DocumentWriter& w) { w.ParagraphEnd(); }},
      {[](DocumentWriter& w) { w.KeepPoint(); }},
      {[](DocumentWriter& w) { w.Text("still underlined"); }, "still underlined"},
  };
}

// Every character as itself, and "?" for what XML cannot hold, so that the
// content stays well formed.
TEST(OdtPackage, CharactersTheXmlCannotHoldBecomeQuestionMarks) {
  auto run = WriteOdt([](DocumentWriter& w) {
    for (const char32_t c : {U'\u03B3', U'\u4E2D', U'\U0001D11E', char32_t{0xD800}, char32_t{0xFFFF}}) w.Character(c);
    w.ParagraphBreak();
  });
  const std::string content = PackagePart(run->path, "content.xml");
  ASSERT_TRUE(WellFormedXml(content)) << content;
  EXPECT_EQ(XPathString(content, "/"), "\xCE\xB3\xE4\xB8\xAD\xF0\x9D\x84\x9E??");
}

// The paragraph's markup between its start tag and its end tag.
std::string ParagraphMarkup(const std::string& content) {
  const std::size_t start = content.find('>', content.find("<text:p ")) + 1;
  return content.substr(start, content.find("</text:p>") - start);
}

// A blank after a blank, a tab or a start would be dropped by a reader, so
// it is written as an element; a long text is read many bytes at a time, and
// that holds wherever in it the blanks fall. A dropped control byte keeps
// the blank before or after it as it was.
TEST(OdtPackage, BlanksThatAReaderWouldDropBecomeSpacesWhereverTheyFall) {
  struct Piece {
    const char* text;
    const char* markup;
  };
  const Piece pieces[] = {{"  ", " <text:s/>"},        {"   ", " <text:s/><text:s/>"}, {"\t ", "<text:tab/><text:s/>"},
                          {" \x01 ", " <text:s/>"},    {"\x01 ", " "},                 {" & ", " &amp; "},
                          {" \t", " <text:tab/>"},       {"<  \">", "&lt; <text:s/>&quot;&gt;"}};
  std::vector<std::string> texts, expected;
  for (const Piece& p : pieces) {
    for (std::size_t at = 0; at < 36; ++at) {
      const std::string before = "x" + std::string(at, 'a'), after = std::string(36 - at, 'b');
      texts.push_back(before + p.text + after);
      expected.push_back(before + p.markup + after);
    }
  }
  texts.emplace_back("  a");
  expected.emplace_back("<text:s/><text:s/>a");
  std::vector<std::unique_ptr<OdtRun>> runs;
  for (const std::string& text : texts) {
    runs.push_back(WriteOdt([&](DocumentWriter& w) {
      w.Text(text);
      w.ParagraphBreak();
    }));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(ParagraphMarkup(PackagePart(runs[i]->path, "content.xml")), expected[i]) << texts[i];
  }
}

// Pairs a way of ending with the name its test gets.
struct EndCase {
  const char* name;
  OdtEnd end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class OdtEnds : public testing::TestWithParam<EndCase> {};

// After every call of the outline the run may end: the package is whole, its
// XML well formed, and its text holds what came before, in order.
TEST_P(OdtEnds, EveryPointLeavesAValidDocumentWithItsText) {
  const std::vector<Step> steps = OutlineSteps();
  // Counts up to and including the number of steps, so the first run ends with no call made and
  // the last after the full outline. The 28 steps give 29 packages for each end.
  for (std::size_t n = 0; n <= steps.size(); ++n) {
    SCOPED_TRACE("after " + std::to_string(n) + " calls");
    auto run = WriteOdt(
        [&](DocumentWriter& w) {
          for (std::size_t i = 0; i < n; ++i) steps[i].call(w);
        },
        GetParam().end);
    // unzip -t unpacks each part and checks its checksum, so a part that was cut short is found
    // here before its XML is looked at.
    ASSERT_EQ(RunTool({"unzip", "-tq", run->path}).exitCode, 0);
    const std::string content = PackagePart(run->path, "content.xml");
    ASSERT_TRUE(WellFormedXml(content)) << content;
    ASSERT_TRUE(WellFormedXml(PackagePart(run->path, "styles.xml")));
    // The string value of the root joins all the text nodes and drops the tags. A note's words
    // stand where the note was called, so the search can follow the order of the steps.
    const std::string text = XPathString(content, "/");
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Each search starts from the last find, so a piece that stands only before it counts as
      // missing.
      at = text.find(steps[i].text, at);
      ASSERT_NE(at, std::string::npos) << "missing \"" << steps[i].text << "\" in " << text;
    }
  }
}

// Failed is not among these ends: the full-disk test below expects it to add nothing to the file.
INSTANTIATE_TEST_SUITE_P(Ends, OdtEnds,
                         testing::Values(EndCase{"Finish", OdtEnd::Finish}, EndCase{"Stopped", OdtEnd::Stopped}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Orders of calls that a conversion can make besides the usual ones, and
// sizes past the writer's buffers: each leaves well-formed XML with its text.
struct OrderCase {
  // The texts must be listed in the order in which they should appear in the document.
  const char* name;
  std::function<void(DocumentWriter&)> calls;
  std::vector<std::string> texts;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OdtCallOrders : public testing::TestWithParam<OrderCase> {};

TEST_P(OdtCallOrders, WellFormedWithTheTextInOrder) {
  auto run = WriteOdt(GetParam().calls);
  ASSERT_EQ(RunTool({"unzip", "-tq", run->path}).exitCode, 0);
  const std::string content = PackagePart(run->path, "content.xml");
  ASSERT_TRUE(WellFormedXml(content));
  const std::string text = XPathString(content, "/");
  std::size_t at = 0;
  for (const std::string& piece : GetParam().texts) {
    at = text.find(piece, at);
    ASSERT_NE(at, std::string::npos) << "missing " << piece.substr(0, 40);
  }
}

// Kept at namespace scope, above the cases, so that lambdas without captures can use the strings
// they are later checked against.
const std::string kLongNote(100000, 'n');
const std::string kLongLine(150000, 'p');

INSTANTIATE_TEST_SUITE_P(
    Orders, OdtCallOrders,
    testing::Values(
        OrderCase{"FootnoteFirstInTheDocument",
                  [](DocumentWriter& w) {
                    w.FootnoteBegin(), w.Text("note"), w.FootnoteEnd(), w.ParagraphBegin(IndentedLook(0)), w.Text("text");
                    w.ParagraphBreak();
                  },
                  {"note", "text"}},
        OrderCase{"FootnoteNeverClosed", [](DocumentWriter& w) { w.Text("main"), w.FootnoteBegin(), w.Text("open"); },
                  {"main", "open"}},
        OrderCase{"HeadingInsideAFootnote",
                  [](DocumentWriter& w) {
                    HeadingStart fixed;
                    fixed.level = 1;
                    fixed.numbering = Numbering::Fixed;
                    w.Text("main"), w.FootnoteBegin(), w.HeadingBegin(fixed);
                    w.Text("inner"), w.ParagraphBreak(), w.FootnoteEnd(), w.ParagraphBreak();
                  },
                  {"main", "inner"}},
        OrderCase{"NumberAndIndentInsideAParagraph",
                  [](DocumentWriter& w) {
                    HeadingStart heading;
                    heading.level = 2;
                    heading.numberIndent = 1;
                    w.Text("before"), w.ParagraphBegin(IndentedLook(1)), w.Text("after"), w.LineBreak();
                    w.HeadingBegin(heading), w.Text("heading"), w.ParagraphBreak();
                  },
                  {"before", "after", "heading"}},
        OrderCase{"LongFootnoteThatBeginsAParagraph",
                  [](DocumentWriter& w) {
                    w.AttributeOn(Attribute::Underline), w.FootnoteBegin(), w.Text(kLongNote), w.ParagraphBreak();
                    w.Text(kLongNote), w.FootnoteEnd(), w.ParagraphBegin(IndentedLook(0)), w.Text("text");
                    w.ParagraphBreak();
                  },
                  {kLongNote, kLongNote, "text"}},
        OrderCase{"ParagraphLongerThanTheBuffers",
                  [](DocumentWriter& w) {
                    w.AttributeOn(Attribute::Bold);
                    for (int i = 0; i < 3; ++i) w.Text(kLongLine), w.LineBreak(), w.Character(U'\u00E9');
                    w.ParagraphBreak();
                  },
                  {kLongLine, kLongLine, kLongLine}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Text that deflate cannot shrink, so that the package outgrows the disk.
std::string Noise(int paragraph) {
  std::string s;
  // Mixing in the paragraph's number gives each paragraph its own letters, so deflate finds no
  // earlier copy to refer to. Unsigned arithmetic wraps by rule, so the sequence is the same on
  // each run.
  unsigned v = 2166136261u ^ static_cast<unsigned>(paragraph);
  for (int i = 0; i < 400; ++i) {
    v = v * 16777619u + 12345u;
    // Takes the top byte, because the low bits of such a generator repeat after a few steps. Only
    // letters come out, so nothing needs escaping in XML.
    s += static_cast<char>('a' + (v >> 24) % 26);
  }
  return s;
}

TEST(OdtFullDisk, WriteEndsTheRunWith101AndFailedThenWritesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  SmallFileSystem small;
  ASSERT_TRUE(small.mounted);
  Console console;
  ConsoleStartMemory(console, "");
  ByteFile file;
  file.fd = ::open((small.dir / "full.odt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  ASSERT_GE(file.fd, 0);
  file.open = true;
  int failure = 0;
  off_t sizeAtFailure = -1;
  {
    OdtWriter writer(file, console, "IN.TXT", "en");
    try {
      writer.Begin();
      for (int p = 0; p < 200; ++p) {
        writer.Text(Noise(p));
        writer.ParagraphBreak();
        writer.KeepPoint();
      }
      writer.Finish();
    } catch (const RunEnd& end) {
      failure = end.exitCode;
      sizeAtFailure = ::lseek(file.fd, 0, SEEK_END);
    }
    EXPECT_NO_THROW(writer.Failed());
    EXPECT_NO_THROW(writer.Failed());
  }
  EXPECT_EQ(failure, 101);
  EXPECT_GT(sizeAtFailure, 4096);
  EXPECT_EQ(::lseek(file.fd, 0, SEEK_END), sizeAtFailure);
  CloseByteFileQuietly(file);
}

TEST(OdtFullDisk, AFileThatTakesNothingFailsAtBegin) {
  Console console;
  ConsoleStartMemory(console, "");
  ByteFile file;
  file.fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(file.fd, 0);
  file.open = true;
  OdtWriter writer(file, console, "IN.TXT", "en");
  try {
    writer.Begin();
    ADD_FAILURE() << "Begin wrote to /dev/full";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.exitCode, 101);
    EXPECT_EQ(end.kind, EndKind::Failed);
  }
  EXPECT_NO_THROW(writer.Failed());
  CloseByteFileQuietly(file);
}

}  // namespace

// The outline style labels each level as the page does: the first heading
// of each level, spelt by the style's number format between its prefix and
// suffix.
TEST(OdtPackage, OutlineStyleLabelsEachLevelByTheOutlinesRule) {
  auto run = WriteOdt([](DocumentWriter& w) { WriteHeading(w, 0, "Overview"); });
  const std::string styles = PackagePart(run->path, "styles.xml");
  const char* const firstLabels[] = {"I.", "A.", "1.", "a.", "(1)", "(a)", "i)", "a)", "(i)", "(i)"};
  for (int level = 1; level <= 10; ++level) {
    const std::string at = "//*[local-name()='outline-level-style'][@*[local-name()='level']='" +
                           std::to_string(level) + "']/@*[local-name()='num-";
    const std::string label =
        XPathString(styles, "string(" + at + "prefix'])") + XPathString(styles, "string(" + at + "format'])") +
        XPathString(styles, "string(" + at + "suffix'])");
    EXPECT_EQ(label, firstLabels[level - 1]) << "level " << level;
  }
}

namespace {

// A page break inside a protected, double-spaced, centred heading: the
// paragraph after it keeps all three.
TEST(OdtPackage, AParagraphAfterAPageBreakKeepsSpacingCentringAndProtection) {
  auto run = WriteOdt([](DocumentWriter& w) {
    w.LineSpacing(2);
    w.CentredLineBegin();
    w.HeadingBegin(ProtectedHeading());
    w.Text("one");
    w.PageBreak();
    w.Text("two");
    w.ParagraphBreak();
  });
  const std::string content = PackagePart(run->path, "content.xml");
  const std::string main =
      "/*/*[local-name()='body']/*[local-name()='text']/*[local-name()='p' or local-name()='h']";
  ASSERT_EQ(XPathString(content, "count(" + main + ")"), "2");
  for (const char* paragraph : {"1", "2"}) {
    SCOPED_TRACE(paragraph);
    const std::string style = XPathString(content, main + "[" + paragraph + "]/@*[local-name()='style-name']");
    const std::string properties = "//*[local-name()='style'][@*[local-name()='name']='" + style +
                                   "']/*[local-name()='paragraph-properties']/@*[local-name()='";
    EXPECT_EQ(XPathString(content, "string(" + properties + "keep-together'])"), "always");
    EXPECT_EQ(XPathString(content, "string(" + properties + "line-height'])"), "200%");
    EXPECT_EQ(XPathString(content, "string(" + properties + "text-align'])"), "center");
  }
}

}  // namespace
