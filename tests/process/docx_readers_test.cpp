// Every example outline with its layout file, every golden outline with its
// options, and outlines that try the writer's edges, converted to a Word
// document and to OpenDocument by the program as a process through the Unix
// face, then read by independent readers: unzip and xmllint open the
// package, LibreOffice renders it to PDF and to text with the words of the
// OpenDocument package, pandoc and python-docx find its headings at their
// levels, with numbering, and its footnotes. LibreOffice renders the
// suite's documents at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/golden_cases.h"
#include "support/missing_tool.h"
#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shared_render.h"

namespace {

// Outlines beyond the examples and the golden ones: footnotes in the title
// and in headings, all nine levels with a level skipped, every mark, a word
// longer than a line and UTF-8 text.
std::vector<OutlineCase> EdgeOutlines() {
  const std::string deep =
      ".HEAD 0  Deep outline@** A note in the title.\\\r\n\r\n"
      ".HEAD 1  One@** A note in a heading.\\\r\n\r\nText one.\r\n"
      ".HEAD 2  Two\r\n.HEAD 4  Four, after a skipped level\r\n\r\nText four.\r\n"
      ".HEAD 5  Five\r\n.HEAD 6  Six\r\n.HEAD 7  Seven\r\n.HEAD 8  Eight\r\n.HEAD 9  Nine\r\n\r\nText nine.\r\n"
      ".HEAD 1  One again\r\n\r\nLast.\r\n";
  const std::string marks =
      ".HEAD 1  Marks\r\n\r\n\xF4under\xF5 \x9D" "bold\x9C E=mc\xBE" "2\xBF H\xBF" "2\xBEO hard\xFA" "space re\xF7"
      "enter x\xF6y co@-operate well-known \x15 12 \xE8 13\r\n"
      "@L1\r\nA block.\r\n@E\r\n@S2\r\nDouble.\r\n@S1\r\n\x0C\r\nAfter a page break.\r\n";
  const std::string longWords = ".HEAD 1  " + std::string(300, 'w') + "\r\n\r\n" + std::string(5000, 'x') + "\r\n";
  const std::string utf8 =
      ".HEAD 1  Caf\xC3\xA9 \xE2\x80\x94 M\xC3\xBCnchen\r\n\r\n\xCE\xB1\xCE\xB2\xCE\xB3 \xE6\x97\xA5\xE6\x9C\xAC "
      "\xF0\x9F\x98\x80 note@** \xC3\xA9t\xC3\xA9.\\ end.\r\n";
  return {
      {"edge_deep", deep, "", {"--title=yes", "--center-title", "--indent-headings", "--text-spacing=1"}},
      {"edge_marks", marks, "", {"--title=no", "--no-indent-headings", "--text-spacing=1", "--protect-headings"}},
      {"edge_long_words", longWords, "", {"--title=no", "--text-spacing=1"}},
      {"edge_utf8", utf8, "", {"--title=no", "--encoding=utf-8", "--text-spacing=1"}},
  };
}

std::vector<OutlineCase> EveryOutline() {
  std::vector<OutlineCase> all = ExampleAndGoldenOutlines();
  for (const OutlineCase& c : EdgeOutlines()) all.push_back(c);
  return all;
}

// What a reader finds, as python-docx, pandoc and the OpenDocument package
// each tell it: the headings' levels in order, one line, and the number of
// footnotes.
constexpr const char* kPythonDocx = R"(
import sys, docx
d = docx.Document(sys.argv[1])
levels = []
for p in d.paragraphs:
    name = p.style.name
    if not name.startswith('Heading '):
        continue
    level = int(name.split()[1])
    ppr = p.style.element.pPr
    num = ppr.numPr if ppr is not None else None
    if num is None or num.numId is None or num.ilvl is None or num.ilvl.val != level - 1:
        print('no numbering on', repr(p.text))
    levels.append(str(level))
print(' '.join(levels))
)";

constexpr const char* kPandocJson = R"(
import sys, json
doc = json.load(sys.stdin)
levels, notes = [], 0
def walk(x, top):
    global notes
    if isinstance(x, dict):
        if x.get('t') == 'Header' and top:
            levels.append(str(x['c'][0]))
        if x.get('t') == 'Note':
            notes += 1
            top = False
        for v in x.values():
            walk(v, top)
    elif isinstance(x, list):
        for v in x:
            walk(v, top)
walk([doc['meta'], doc['blocks']], True)  # a title's notes are in the metadata
print(' '.join(levels))
print(notes)
)";

constexpr const char* kOdtOutline = R"(
import sys, zipfile, xml.etree.ElementTree as ET
T = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'
root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('content.xml'))
levels, notes = [], 0
def walk(e, top):
    global notes
    for c in e:
        if c.tag == T + 'h' and top:
            levels.append(c.get(T + 'outline-level'))
        inner = top
        if c.tag == T + 'note':
            notes += 1
            inner = False
        walk(c, inner)
walk(root, True)
print(' '.join(levels))
print(notes)
)";

std::string Python(const char* script, const std::vector<std::string>& args, const std::string& stdinFile = "") {
  std::vector<std::string> argv = {"sh", "-c", stdinFile.empty() ? "/usr/bin/python3 -c \"$0\" \"$@\"" : "/usr/bin/python3 -c \"$0\" \"$@\" <\"$STDIN_FILE\""};
  argv.push_back(script);
  argv.insert(argv.end(), args.begin(), args.end());
  if (!stdinFile.empty()) argv.insert(argv.begin(), {"env", "STDIN_FILE=" + stdinFile});
  return RunTool(argv).out;
}

struct Converted {
  std::unique_ptr<TempDir> dir;
  ProcessResult docxRun;
  ProcessResult odtRun;
  std::string docx;  // the copies side by side, empty when a run wrote none
  std::string odt;
};

class DocxReaders : public SharedRender<DocxReaders, testing::TestWithParam<OutlineCase>> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    cases_ = new std::map<std::string, Converted>;
    texts_ = new std::map<std::string, std::string>;
    std::filesystem::create_directories(*dir_ / "docx");
    std::filesystem::create_directories(*dir_ / "odt");
    std::vector<std::string> docxs, odts;
    for (const OutlineCase& c : EveryOutline()) {
      Converted& k = (*cases_)[c.name];
      k.dir = std::make_unique<TempDir>();
      k.docxRun = ConvertCaseThroughUnixFace(c, *k.dir, "out.docx");
      k.odtRun = ConvertCaseThroughUnixFace(c, *k.dir, "out.odt");
      if (!FileExists(*k.dir / "out.docx") || !FileExists(*k.dir / "out.odt")) continue;
      k.docx = *dir_ / ("docx/" + c.name + ".docx");
      k.odt = *dir_ / ("odt/" + c.name + ".odt");
      WriteFile(k.docx, ReadFile(*k.dir / "out.docx"));
      WriteFile(k.odt, ReadFile(*k.dir / "out.odt"));
      docxs.push_back(k.docx);
      odts.push_back(k.odt);
    }
    if (!ToolsThere({"soffice", "unzip", "xmllint", "pandoc", "/usr/bin/python3"})) return;
    for (const auto& [docx, text] : OfficeConvertAll(docxs, *dir_ / "docx", "txt:Text", "txt")) (*texts_)[docx] = text;
    for (const auto& [odt, text] : OfficeConvertAll(odts, *dir_ / "odt", "txt:Text", "txt")) (*texts_)[odt] = text;
    pdfs_ = new std::map<std::string, std::string>(OfficeConvertAll(docxs, *dir_ / "docx", "pdf", "pdf"));
  }
  static void TearDownTestSuite() {
    delete pdfs_;
    delete texts_;
    delete cases_;
    delete dir_;
  }
  static const Converted& Case() {
    const Converted& c = cases_->at(GetParam().name);
    EXPECT_EQ(c.docxRun.exitCode, c.odtRun.exitCode) << c.docxRun.out;
    EXPECT_FALSE(c.docx.empty()) << "no document";
    return c;
  }

  static TempDir* dir_;
  static std::map<std::string, Converted>* cases_;
  static std::map<std::string, std::string>* texts_;  // a rendered text's path by document
  static std::map<std::string, std::string>* pdfs_;
};

TempDir* DocxReaders::dir_ = nullptr;
std::map<std::string, Converted>* DocxReaders::cases_ = nullptr;
std::map<std::string, std::string>* DocxReaders::texts_ = nullptr;
std::map<std::string, std::string>* DocxReaders::pdfs_ = nullptr;

// The words of a text, one blank between them.
std::string Words(const std::string& text) {
  std::string words;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank) words += c;
    else if (!words.empty() && words.back() != ' ') words += ' ';
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

TEST_P(DocxReaders, UnzipAndXmllintFindEveryPartWhole) {
  const Converted& c = Case();
  if (c.docx.empty()) return;
  EXPECT_EQ(RunTool({"unzip", "-tqq", c.docx}).exitCode, 0);
  const ProcessResult lint = RunTool(
      {"sh", "-c", "cd \"$1\" && unzip -qq -o \"$2\" -d parts && xmllint --noout parts/*.xml parts/_rels/.rels "
                   "parts/word/*.xml parts/word/_rels/*.rels parts/docProps/*.xml 2>&1; echo $?",
       "sh", c.dir->path, c.docx});
  EXPECT_EQ(lint.out, "0\n");
}

TEST_P(DocxReaders, LibreOfficeRendersTheWordsOfTheOpenDocumentPackage) {
  const Converted& c = Case();
  if (c.docx.empty()) return;
  ASSERT_FALSE(texts_->at(c.docx).empty()) << "LibreOffice did not open the document";
  ASSERT_FALSE(pdfs_->at(c.docx).empty()) << "LibreOffice did not render the document to PDF";
  const std::string shown = Words(ReadFile(texts_->at(c.docx)));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, Words(ReadFile(texts_->at(c.odt))));
}

TEST_P(DocxReaders, PythonDocxFindsEachHeadingInItsStyleWithNumbering) {
  const Converted& c = Case();
  if (c.docx.empty()) return;
  ASSERT_EQ(RunTool({"/usr/bin/python3", "-c", "import docx"}).exitCode, 0) << "apt-get install python3-docx";
  const std::string odt = Python(kOdtOutline, {c.odt});
  EXPECT_EQ(Python(kPythonDocx, {c.docx}), odt.substr(0, odt.find('\n') + 1));
}

TEST_P(DocxReaders, PandocFindsEveryHeadingAtItsLevelAndEveryFootnote) {
  const Converted& c = Case();
  if (c.docx.empty()) return;
  const std::string json = c.dir->path + "/pandoc.json";
  ASSERT_EQ(RunTool({"pandoc", "-f", "docx", "-t", "json", "-o", json, c.docx}).exitCode, 0);
  EXPECT_EQ(Python(kPandocJson, {}, json), Python(kOdtOutline, {c.odt}));
}

INSTANTIATE_TEST_SUITE_P(Outlines, DocxReaders, testing::ValuesIn(EveryOutline()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
