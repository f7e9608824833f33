// OpenDocument conversions through the program as LibreOffice shows them: a
// soft hyphen at a line's end, a form feed, a paragraph that begins with a
// long footnote, and the named styles a user restyles the document by.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shared_render.h"

namespace {

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};
const char* const kWrap = "with words enough to run past the right margin and wrap onto a second line";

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

// The outline converted in its own folder, and the document copied into the
// suite's folder by its name there, beside the others that LibreOffice opens
// at once.
struct Converted {
  TempDir dir;
  ProcessResult run;
  std::string odt;
  Converted(const std::string& outline, const std::vector<std::string>& options, const std::string& copy) {
    WriteFile(dir / "IN.TXT", outline);
    std::vector<std::string> args = {"1", "IN.TXT", "OUT.ODT"};
    args.insert(args.end(), options.begin(), options.end());
    run = RunZirno(args, "", {}, dir.path);
    odt = copy;
    if (FileExists(dir / "OUT.ODT")) WriteFile(copy, ReadFile(dir / "OUT.ODT"));
  }
};

// A paragraph that begins with a footnote of so many lines.
std::string LongFootnoteOutline(int noteLines) {
  std::string outline = ".HEAD 1  h\r\n\r\n@L1\r\n@** ";
  for (int i = 0; i < noteLines; ++i) outline += std::string(99, 'n') + "\r\n";
  return outline + "end of note\\ Leads the text " + std::string(kWrap) + " Leade\r\n";
}

constexpr int kNoteLines[] = {1, 700};

// The suite's documents, converted once; LibreOffice renders the first ones
// with one start for each export and saves the styled one again as a flat
// file with one more.
class OdtLayout : public SharedRender<OdtLayout> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    docs_ = new std::map<std::string, std::unique_ptr<Converted>>;
    Add("hyphen", ".HEAD 1  h\r\n\r\nco@-\r\noperate at once.\r\n");
    Add("formfeed", ".HEAD 1  h\r\n\r\n@L1\r\nFirsts on the first page.\r\n\f\r\nSeconds on the second page,\r\nthen\fThirds on "
                    "the third, " + std::string(kWrap) + " Thirde\r\n");
    for (int noteLines : kNoteLines) Add("note" + std::to_string(noteLines), LongFootnoteOutline(noteLines));
    renders_ = new std::map<std::string, OfficeRender>;
    saved_ = new std::string;
    if (!ToolsThere({"soffice", "pdftotext"})) return;
    std::vector<std::string> rendered;
    for (const auto& [name, doc] : *docs_) rendered.push_back(doc->odt);
    *renders_ = RenderAllWithOffice(rendered, dir_->path);
    Add("styled",
        ".HEAD 0   The Title\r\n\r\n.HEAD 1  Part\r\n\r\nBody with \xF4marks\xF5@** The note.\\ here.\r\n"
        ".HEAD 2  Sub\r\n\r\nMore body.\r\n",
        {"/TI=Y", "/CN=Y", "/IH=Y", "/IT=Y", "/ST=1"});
    *saved_ = OfficeConvert(Doc("styled").odt, dir_->path, "fodt", "fodt");
  }
  static void TearDownTestSuite() {
    delete saved_;
    delete renders_;
    delete docs_;
    delete dir_;
  }
  static void Add(const std::string& name, const std::string& outline, const std::vector<std::string>& options = kLayout) {
    (*docs_)[name] = std::make_unique<Converted>(outline, options, *dir_ / (name + ".odt"));
  }
  static const Converted& Doc(const std::string& name) { return *docs_->at(name); }
  static const OfficeRender& Render(const std::string& name) { return renders_->at(Doc(name).odt); }

  static TempDir* dir_;
  static std::map<std::string, std::unique_ptr<Converted>>* docs_;
  static std::map<std::string, OfficeRender>* renders_;  // by document
  static std::string* saved_;  // the styled document saved again, or empty
};

TempDir* OdtLayout::dir_ = nullptr;
std::map<std::string, std::unique_ptr<Converted>>* OdtLayout::docs_ = nullptr;
std::map<std::string, OfficeRender>* OdtLayout::renders_ = nullptr;
std::string* OdtLayout::saved_ = nullptr;

TEST_F(OdtLayout, ASoftHyphenAtALineEndJoinsTheWord) {
  const Converted& c = Doc("hyphen");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const OfficeRender& r = Render("hyphen");
  ASSERT_TRUE(r.converted);
  EXPECT_NE(r.text.find("\nco\u00ADoperate at once.\n"), std::string::npos) << r.text;
  EXPECT_NE(Word(r, "cooperate"), nullptr) << r.pdfText;
}

// Each form feed begins a page; what follows keeps its paragraph's indent.
TEST_F(OdtLayout, AFormFeedBeginsAPage) {
  const Converted& c = Doc("formfeed");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const OfficeRender& r = Render("formfeed");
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
TEST_F(OdtLayout, AParagraphThatBeginsWithALongFootnoteKeepsItsIndent) {
  for (int noteLines : kNoteLines) {
    SCOPED_TRACE(noteLines);
    const Converted& c = Doc("note" + std::to_string(noteLines));
    ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
    const OfficeRender& r = Render("note" + std::to_string(noteLines));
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
TEST_F(OdtLayout, ParagraphsBelongToNamedStylesAndTheirShapesAreAutomatic) {
  const Converted& c = Doc("styled");
  ASSERT_EQ(c.run.exitCode, 0) << c.run.out;
  const std::string& saved = *saved_;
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
