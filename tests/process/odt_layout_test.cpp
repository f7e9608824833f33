// OpenDocument conversions through the program as LibreOffice shows them: a
// soft hyphen at a line's end, a form feed, a paragraph that begins with a
// long footnote, and the named styles a user restyles the document by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "support/process_runner.h"

namespace {

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};
const char* const kWrap = "with words enough to run past the right margin and wrap onto a second line";

// The outline converted in its own folder, and the document's path there.
struct Converted {
  TempDir dir;
  ProcessResult run;
  std::string odt;
  Converted(const std::string& outline, const std::vector<std::string>& options = kLayout) {
    WriteFile(dir / "IN.TXT", outline);
    std::vector<std::string> args = {"1", "IN.TXT", "OUT.ODT"};
    args.insert(args.end(), options.begin(), options.end());
    run = RunZirno(args, "", {}, dir.path);
    odt = dir / "OUT.ODT";
  }
};

const PdfWord* Word(const OfficeRender& r, const std::string& text) {
  const int at = FindWord(r.words, text);
  return at < 0 ? nullptr : &r.words[static_cast<std::size_t>(at)];
}

// The words of a paragraph from first to last begin at the indent, on its
// first line and on the lines it wraps onto.
void ExpectIndentedOverLines(const OfficeRender& r, const std::string& first, const std::string& last) {
  const std::vector<PdfWord> words = WordsBetween(r.words, first, last);
  ASSERT_FALSE(words.empty()) << r.pdfText;
  int lines = 0;
  for (const PdfWord& w : words) {
    if (&w != &words.front() && !w.lineStart) continue;
    ++lines;
    EXPECT_NEAR(w.xMin, kPageMargin + kTabStop, kRenderSlack) << w.text;
  }
  EXPECT_GE(lines, 2);
}

TEST(OdtLayout, ASoftHyphenAtALineEndJoinsTheWord) {
  Converted c(".HEAD 1  h\r\n\r\nco@-\r\noperate at once.\r\n");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const OfficeRender r = RenderWithOffice(c.odt, c.dir.path);
  ASSERT_TRUE(r.converted);
  EXPECT_NE(r.text.find("\nco\u00ADoperate at once.\n"), std::string::npos) << r.text;
  EXPECT_NE(Word(r, "cooperate"), nullptr) << r.pdfText;
}

// Each form feed begins a page; what follows keeps its paragraph's indent.
TEST(OdtLayout, AFormFeedBeginsAPage) {
  Converted c(".HEAD 1  h\r\n\r\n@L1\r\nFirsts on the first page.\r\n\f\r\nSeconds on the second page,\r\nthen\fThirds on "
              "the third, " + std::string(kWrap) + " Thirde\r\n");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const OfficeRender r = RenderWithOffice(c.odt, c.dir.path);
  ASSERT_TRUE(r.converted);
  struct Expected {
    const char* word;
    int page;
  };
  for (const Expected& e : {Expected{"Firsts", 1}, Expected{"Seconds", 2}, Expected{"then", 2}, Expected{"Thirds", 3},
                            Expected{"Thirde", 3}}) {
    SCOPED_TRACE(e.word);
    const PdfWord* w = Word(r, e.word);
    ASSERT_NE(w, nullptr) << r.pdfText;
    EXPECT_EQ(w->page, e.page);
  }
  EXPECT_NEAR(Word(r, "Seconds")->xMin, kPageMargin + kTabStop, kRenderSlack);
  ExpectIndentedOverLines(r, "Thirds", "Thirde");
  EXPECT_EQ(r.text.find('\f'), std::string::npos);
}

// However long the footnote that begins it, the paragraph keeps the indent
// that the codes after the footnote give: its text and its wrapped lines.
TEST(OdtLayout, AParagraphThatBeginsWithALongFootnoteKeepsItsIndent) {
  for (int noteLines : {1, 700}) {
    SCOPED_TRACE(noteLines);
    std::string outline = ".HEAD 1  h\r\n\r\n@L1\r\n@** ";
    for (int i = 0; i < noteLines; ++i) outline += std::string(99, 'n') + "\r\n";
    outline += "end of note\\ Leads the text " + std::string(kWrap) + " Leade\r\n";
    Converted c(outline);
    ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
    const OfficeRender r = RenderWithOffice(c.odt, c.dir.path);
    ASSERT_TRUE(r.converted);
    ExpectIndentedOverLines(r, "Leads", "Leade");
    EXPECT_NE(r.pdfText.find("end of note"), std::string::npos);
  }
}

// The XPath of an attribute, by the local names of its element and its own.
std::string StyleOf(const std::string& element, const std::string& text) {
  return "//*[local-name()='" + element + "'][normalize-space(.)='" + text + "']/@*[local-name()='style-name']";
}

std::string ParentOf(const std::string& xml, const std::string& style) {
  return XPathString(xml, "//*[local-name()='automatic-styles']/*[local-name()='style'][@*[local-name()='name']='" +
                              style + "']/@*[local-name()='parent-style-name']");
}

// Named styles whose names are a letter and digits: the shapes' own styles.
std::string NumberedNamedStyles(const std::string& xml, const char* letter) {
  return XPathString(xml, std::string("count(//*[local-name()='styles']/*[local-name()='style'][starts-with(@*[local-"
                                      "name()='name'],'") +
                              letter + "') and translate(substring(@*[local-name()='name'],2),'0123456789','')=''])");
}

// LibreOffice, saving the document again, keeps the named styles as the
// document's own and every paragraph's shape as an automatic style based on
// its named one.
TEST(OdtLayout, ParagraphsBelongToNamedStylesAndTheirShapesAreAutomatic) {
  Converted c(".HEAD 0   The Title\r\n\r\n.HEAD 1  Part\r\n\r\nBody with \xF4marks\xF5@** The note.\\ here.\r\n"
              ".HEAD 2  Sub\r\n\r\nMore body.\r\n",
              {"/TI=Y", "/CN=Y", "/IH=Y", "/IT=Y", "/ST=1"});
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const std::string saved = OfficeConvert(c.odt, c.dir.path, "fodt", "fodt");
  ASSERT_FALSE(saved.empty()) << "LibreOffice did not open the document";
  const std::string flat = ReadFile(saved);
  struct Case {
    std::string style;
    const char* parent;
  };
  const std::string note = "//*[local-name()='note-body']/*[local-name()='p']/@*[local-name()='style-name']";
  for (const Case& k : {Case{XPathString(flat, StyleOf("p", "The Title")), "Title"},
                        Case{XPathString(flat, StyleOf("h", "Part")), "Heading_20_1"},
                        Case{XPathString(flat, StyleOf("h", "Sub")), "Heading_20_2"},
                        Case{XPathString(flat, StyleOf("p", "More body.")), "Text_20_body"},
                        Case{XPathString(flat, note), "Footnote"}}) {
    SCOPED_TRACE(k.parent);
    ASSERT_FALSE(k.style.empty());
    EXPECT_EQ(ParentOf(flat, k.style), k.parent);
  }
  for (const char* named : {"Title", "Text_20_body", "Footnote", "Heading_20_1", "Heading_20_8"}) {
    EXPECT_EQ(XPathString(flat, std::string("count(//*[local-name()='styles']/*[local-name()='style'][@*[local-name()="
                                            "'name']='") + named + "'])"),
              "1")
        << named;
  }
  EXPECT_EQ(NumberedNamedStyles(flat, "P"), "0");
  EXPECT_EQ(NumberedNamedStyles(flat, "T"), "0");
  // The names a user sees in the list of styles.
  const std::string styles = PackagePart(c.odt, "styles.xml");
  EXPECT_EQ(XPathString(styles, "//*[local-name()='style'][@*[local-name()='name']='Text_20_body']/@*[local-name()="
                                "'display-name']"),
            "Text Body");
  EXPECT_EQ(XPathString(styles, "//*[local-name()='style'][@*[local-name()='name']='Heading_20_3']/@*[local-name()="
                                "'display-name']"),
            "Heading 3");
}

}  // namespace
