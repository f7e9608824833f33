// The example outlines converted as make demo converts them, opened by libwpd
// and by LibreOffice, each showing what its kind uses; the README's pictures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/process_runner.h"
#include "support/wpd_reader.h"
#include "writer/odt_available.h"
#include "writer/make_writer.h"

namespace {

struct Example {
  TempDir dir;
  ProcessResult run;
  std::string document;
  // version is /xR=50 or /xR=42, or empty for the format extension names
  // (OpenDocument text unless it says .htm).
  Example() = default;
  Example(const std::string& name, const std::string& version, const std::string& extension = ".odt") {
    const std::string examples = std::string(ZIRNO_SOURCE_DIR) + "/examples/";
    WriteFile(dir / (name + ".txt"), ReadFile(examples + name + ".txt"));
    WriteFile(dir / (name + ".cnf"), ReadFile(examples + name + ".cnf"));
    const std::string out = name + (version.empty() ? extension : version == "/xR=50" ? ".wp5" : ".wp");
    std::vector<std::string> args = {"1", name + ".txt", out, "/xF=" + name + ".cnf"};
    if (!version.empty()) args.push_back(version);
    run = RunZirno(args, "", {}, dir.path);
    document = dir / out;
  }
  std::string Text() const { return RunWpdTool("wpd2text", document).out; }
  std::string Raw() const { return RunWpdTool("wpd2raw", document).out; }
};

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each example and the words its document ends with.
struct ExampleEnd {
  const char* name;
  const char* lastWords;
};
// The LibreOffice test pairs its texts with these entries by index, so it must add its documents
// in this order.
const ExampleEnd kExamples[] = {
    {"guide", "The last paragraph of the example."},
    {"marks", "Back at the margin"},
    {"report", "A fuller plan, with costs, will come to the Board in June."},
    {"memo", "we should obtain a short report from a building surveyor before replying."},
    {"lecture", "Next lecture: the kinetic theory of gases."},
};

TEST(ExamplesReader, EveryExampleConvertsWithoutAMessageAndOpensToItsLastWords) {
  for (const ExampleEnd& c : kExamples) {
    for (const char* version : {"/xR=42", "/xR=50"}) {
      SCOPED_TRACE(std::string(c.name) + " " + version);
      Example e(c.name, version);
      EXPECT_EQ(e.run.exitCode, 0);
      const std::string console = e.run.out.substr(kBanner.size());
      // 39 is the length of the expected text up to and including DONE, so a message printed
      // before DONE fails the comparison; what follows DONE is not compared.
      EXPECT_EQ(console.substr(0, 39), "Beginning to read Structured File\n\aDONE") << console;
      const WpdResult text = RunWpdTool("wpd2text", e.document);
      EXPECT_EQ(text.exitCode, 0);
      EXPECT_NE(text.out.find(c.lastWords), std::string::npos) << text.out;
      EXPECT_EQ(RunWpdTool("wpd2raw", e.document).exitCode, 0);
    }
  }
}

TEST(ExamplesReader, ReportHasItsCentredTitleFiveLevelsIndentedTextAndDoubleSpacing) {
  Example wp5("report", "/xR=50");
  const std::string raw = wp5.Raw();
  for (const char* title : {"Riverside Community Library", "Annual Report on Services, Collections and Finances",
                            "Prepared for the Board of Trustees, March 2024"}) {
    EXPECT_NE(ParagraphOf(raw, title).find("fo:text-align: center"), std::string::npos) << title;
  }
  EXPECT_NE(ParagraphOf(raw, "The library had its busiest year").find("fo:line-height: 200.0000%"),
            std::string::npos);
  EXPECT_EQ(MarginOf(raw, "The library had its busiest year"), "0.5000in");
  EXPECT_EQ(MarginOf(raw, "This report describes"), "0.0000in");

  // libwpd shows no paragraph numbers, but 4.2 keeps the level tabs of
  // indented headings: none before a first-level heading, four before a fifth.
  const std::string raw42 = Example("report", "/xR=42").Raw();
  for (const auto& [heading, tabs] : {std::pair<const char*, size_t>{"Summary", 0}, {"Lending", 1},
                                      {"Print collections", 2}, {"State grants", 3},
                                      {"The capital grant for the roof", 4}}) {
    // The closing bracket makes the heading the whole text of its call, so a longer text that
    // merely starts with the same word does not match.
    size_t at = raw42.find("insertText(text: " + std::string(heading) + ")");
    ASSERT_NE(at, std::string::npos) << heading;
    // Tabs are counted from the nearest openSpan before the heading up to the heading, which
    // leaves out those of earlier spans. Lending, at the second level, must have exactly one.
    size_t open = raw42.rfind("openSpan(", at);
    EXPECT_EQ(Count(raw42.substr(open, at - open), "insertTab()"), tabs) << heading;
  }
}

TEST(ExamplesReader, MemoHasItsFootnotesSignsUnderliningHardSpacesAndDashes) {
  Example wp5("memo", "/xR=50");
  const std::string raw = wp5.Raw();
  EXPECT_EQ(Count(raw, "openFootnote("), 4u);
  EXPECT_NE(SpanOf(raw, "Harlow v. Brandt Properties").find("style:text-underline-type: single"), std::string::npos);
  EXPECT_NE(ParagraphOf(raw, "MEMORANDUM").find("fo:text-align: center"), std::string::npos);
  const std::string text = wp5.Text();
  // A no-break space is a different character from a plain one, so these strings fail if the
  // document holds an ordinary space there.
  for (const char* shown : {"Probably not. \u00a7\u00a019(2) of the Act", "lies on the landlord (\u00a7\u00a019(4))",
                            "at \u00b6\u00a031--34.", "lease of Unit\u00a04, Station Yard",
                            "concerns -- for example", "a ten-year lease"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
}

TEST(ExamplesReader, LectureHasScriptsBoldIndentedBlocksAndSpacingSwitches) {
  Example wp5("lecture", "/xR=50");
  const std::string raw = wp5.Raw();
  EXPECT_NE(SpanOf(raw, "standard atmosphere").find("fo:font-weight: bold"), std::string::npos);
  EXPECT_NE(SpanOf(raw, "5").find("style:text-position: super"), std::string::npos);
  EXPECT_NE(SpanOf(raw, "2").find("style:text-position: sub"), std::string::npos);
  EXPECT_EQ(MarginOf(raw, "PV = nRT"), "1.0000in");
  EXPECT_EQ(MarginOf(raw, "where n is the amount"), "0.0000in");
  EXPECT_EQ(MarginOf(raw, "It is not to be expected"), "0.5000in");
  EXPECT_NE(ParagraphOf(raw, "It is not to be expected").find("fo:margin-right: 0.5000in"), std::string::npos);
  // This pair shows the spacing switching within one document: double in the first paragraph,
  // single in the second.
  EXPECT_NE(ParagraphOf(raw, "Work these before").find("fo:line-height: 200.0000%"), std::string::npos);
  EXPECT_NE(ParagraphOf(raw, "Answers will be posted").find("fo:line-height: 100.0000%"), std::string::npos);
  EXPECT_NE(wp5.Text().find("1\u00a0Pa = 1\u00a0N\u00a0m-2."), std::string::npos);
}

// The text LibreOffice shows of each document, converted in one run of it.
std::vector<std::string> LibreOfficeText(const std::vector<std::string>& documents) {
  TempDir out;
  // A profile inside the temporary folder keeps this run apart from the user's settings and from a
  // LibreOffice already open.
  std::vector<std::string> argv = {"soffice", "-env:UserInstallation=file://" + out.path + "/profile", "--headless",
                                   "--convert-to", "txt:Text", "--outdir", out.path};
  argv.insert(argv.end(), documents.begin(), documents.end());
  RunTool(argv);
  std::vector<std::string> texts;
  for (const std::string& document : documents) {
    const std::string name = document.substr(document.rfind('/') + 1);
    // The result is named after the document without its extension: report.wp5 gives report.txt.
    // Documents passed together therefore need different base names; report.wp and report.wp5
    // would both claim report.txt, which is why the test calls this once per version.
    texts.push_back(ReadFile(out / (name.substr(0, name.rfind('.')) + ".txt")));
  }
  return texts;
}

// Both versions' documents open in one start of LibreOffice, copied under
// names that differ.
TEST(ExamplesReader, LibreOfficeOpensEveryExampleInBothVersions) {
  TempDir shared;
  std::vector<std::string> documents;
  std::vector<std::string> traces;
  std::vector<const char*> lastWords;
  for (const char* version : {"/xR=42", "/xR=50"}) {
    for (const ExampleEnd& c : kExamples) {
      const Example example(c.name, version);
      const std::string extension = example.document.substr(example.document.rfind('.'));
      documents.push_back(shared / (std::string(c.name) + "-" + (version + 4) + extension));
      WriteFile(documents.back(), ReadFile(example.document));
      traces.push_back(std::string(c.name) + " " + version);
      lastWords.push_back(c.lastWords);
    }
  }
  const std::vector<std::string> texts = LibreOfficeText(documents);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(traces[i]);
    EXPECT_NE(texts[i].find(lastWords[i]), std::string::npos) << texts[i];
  }
}

// The example's document in the format, as make demo writes it: through the
// DOS face, or the Unix face for a format of its own.
std::string ExampleDocument(const std::string& name, const FormatRow& row, const TempDir& dir) {
  if (!row.unixOnly) {
    const Example e(name, std::string(row.dosChoice), "." + std::string(row.extensions[0]));
    WriteFile(dir / "document", ReadFile(e.document));
    return dir / "document";
  }
  const std::string examples = std::string(ZIRNO_SOURCE_DIR) + "/examples/" + name;
  const std::string document = dir / (name + "." + std::string(row.extensions[0]));
  EXPECT_EQ(RunZirno({"-q", "--config", examples + ".cnf", examples + ".txt", "-o", document}).exitCode, 0);
  return document;
}

// doc/pictures.sha256 holds the checksum of each document a picture was
// drawn from, of an OpenDocument file's parts as unzip reads them;
// scripts/render-picture.sh draws it again.
TEST(ExamplesReader, ThePicturesAreOfWhatTheProgramWritesToday) {
  // Each format's document by its first extension, asked for as the DOS face asks.
  std::map<std::string, const FormatRow*> formats;
  for (const FormatRow& row : Formats()) formats["." + std::string(row.extensions[0])] = &row;
  std::istringstream sums(ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/doc/pictures.sha256"));
  std::string sum, name;
  int pictures = 0;
  TempDir dir;
  while (sums >> sum >> name) {
    SCOPED_TRACE(name);
    ++pictures;
    const std::string extension = name.substr(name.rfind('.'));
    ASSERT_EQ(formats.count(extension), 1u);
    if (!CanWrite(formats.at(extension)->format)) continue;
    const std::string document = ExampleDocument(name.substr(0, name.rfind('.')), *formats.at(extension), dir);
    const std::string current =
        RunTool({"sh", "-c", extension == ".odt" || extension == ".docx" ? "unzip -p \"$0\" | sha256sum" : "sha256sum <\"$0\"", document}).out;
    EXPECT_EQ(current.substr(0, current.find(' ')), sum) << "make picture draws it again";
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
