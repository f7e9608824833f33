// OpenDocument conversions through the program as a process (their console
// is tested with the stops and warnings of the WordPerfect runs): what a
// stopped, a refused and a failed run leave behind; the package's parts as
// unzip, xmllint and LibreOffice read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "support/process_runner.h"
#include "support/shared_render.h"
#include "support/small_file_system.h"

namespace {

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};
const std::string kStart = "Beginning to read Structured File\n";

ProcessResult Convert(const TempDir& dir, const std::string& output, const std::vector<std::string>& extra = kLayout) {
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunZirno(args, "", {}, dir.path);
}

std::string AfterStart(const ProcessResult& r) {
  const std::size_t at = r.out.find(kStart);
  return at == std::string::npos ? "no start in: " + r.out : r.out.substr(at + kStart.size());
}

// The two documents that LibreOffice renders, converted once for the suite
// and rendered with one start for each export.
std::string LongFootnoteOutline() {
  std::string outline = ".HEAD 1  H\r\n\r\nx@** ";
  for (int i = 0; i < 700; ++i) outline += std::string(99, 'n') + "\r\n";
  return outline + "end of note\\ and on\r\n";
}

const char* const kStoppedOutline =
    ".HEAD 1  Kept heading\r\n\r\nFirst paragraph kept.\r\n\r\nSecond paragraph kept.\r\n"
    "\r\nsee@** a @** b\r\nnever reached\r\n";

class OdtRuns : public SharedRender<OdtRuns> {
 protected:
  static void SetUpTestSuite() {
    long_ = new Rendered(LongFootnoteOutline());
    stopped_ = new Rendered(kStoppedOutline);
    if (!ToolsThere({"soffice", "pdftotext"})) return;
    TempDir shared;
    WriteFile(shared / "long.odt", ReadFile(long_->dir / "OUT.ODT"));
    WriteFile(shared / "stopped.odt", ReadFile(stopped_->dir / "OUT.ODT"));
    const auto renders = RenderAllWithOffice({shared / "long.odt", shared / "stopped.odt"}, shared.path);
    long_->render = renders.at(shared / "long.odt");
    stopped_->render = renders.at(shared / "stopped.odt");
  }
  static void TearDownTestSuite() {
    delete stopped_;
    delete long_;
  }
  // Only the cases that read the render need LibreOffice.
  void SetUp() override {}

  struct Rendered {
    TempDir dir;
    ProcessResult run;
    OfficeRender render;
    explicit Rendered(const std::string& outline) {
      WriteFile(dir / "IN.TXT", outline);
      run = Convert(dir, "OUT.ODT");
    }
  };
  static Rendered* long_;
  static Rendered* stopped_;
};

OdtRuns::Rendered* OdtRuns::long_ = nullptr;
OdtRuns::Rendered* OdtRuns::stopped_ = nullptr;

TEST_F(OdtRuns, AFootnoteTooLongForWordPerfectConverts) {
  const TempDir& dir = long_->dir;
  const ProcessResult& r = long_->run;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(AfterStart(r), "\aDONE\n");
  const std::string content = PackagePart(dir / "OUT.ODT", "content.xml");
  ASSERT_TRUE(WellFormedXml(content));
  // 700 lines of 99 letters, each ended by a blank, and the note's last words.
  EXPECT_EQ(XPathString(content, "string-length(//*[local-name()='note-body'])"), "70011");
  const OfficeRender& render = long_->render;
  ASSERT_EQ(MissingTools(), "");
  ASSERT_TRUE(render.converted);
  EXPECT_NE(render.text.find("x1 and on"), std::string::npos) << render.text;
  EXPECT_NE(render.pdfText.find("end of note"), std::string::npos);
}

// Letters in no order that deflate finds, so that the compressed text
// outgrows what the writer keeps in memory.
std::string LetterNoise(int paragraphs) {
  std::string outline = ".HEAD 1  Noise\r\n";
  unsigned v = 7;
  for (int p = 0; p < paragraphs; ++p) {
    outline += "\r\nStart" + std::to_string(p) + " ";
    for (int line = 0; line < 8; ++line) {
      for (int i = 0; i < 70; ++i) {
        v = v * 1103515245u + 12345u;
        outline += static_cast<char>('a' + (v >> 16) % 26);
      }
      outline += "\r\n";
    }
  }
  return outline;
}

// The text of a long document waits in an unnamed file of TMPDIR until the
// package is written; the file goes with the run, whether it finishes or
// stops.
TEST_F(OdtRuns, ALongDocumentIsWholeAndLeavesNoTemporaryFile) {
  const std::string outline = LetterNoise(1200);
  for (const char* end : {"", "a@** b @** c\r\n"}) {
    SCOPED_TRACE(end);
    TempDir dir;
    TempDir tmp;
    WriteFile(dir / "IN.TXT", outline + end);
    const ProcessResult r =
        RunZirno({"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "", {{"TMPDIR", tmp.path}}, dir.path);
    EXPECT_EQ(r.exitCode, *end ? 3 : 0) << r.out;
    EXPECT_EQ(PackageProblem(dir / "OUT.ODT"), "");
    const std::string content = PackagePart(dir / "OUT.ODT", "content.xml");
    EXPECT_EQ(XPathString(content, "count(//*[local-name()='p'][starts-with(.,'Start')])"), "1200");
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path));
  }
}

TEST_F(OdtRuns, ATemporaryFolderThatIsNotThereEndsALongRunWithNoDocument) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", LetterNoise(1200));
  const ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "",
                                   {{"TMPDIR", dir / "gone"}}, dir.path);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(AfterStart(r), "\n\aUnrecognized error. Aborting.\nError code is 3\n");
  EXPECT_FALSE(FileExists(dir / "OUT.ODT"));
}

TEST_F(OdtRuns, AStoppedConversionLeavesADocumentWithWhatItConverted) {
  const TempDir& dir = stopped_->dir;
  const ProcessResult& r = stopped_->run;
  ASSERT_EQ(r.exitCode, 3);
  EXPECT_NE(AfterStart(r).find("Missing footnote delimiter at or before\nline 7"), std::string::npos) << r.out;
  EXPECT_EQ(PackageProblem(dir / "OUT.ODT"), "");
  const OfficeRender& render = stopped_->render;
  ASSERT_EQ(MissingTools(), "");
  ASSERT_TRUE(render.converted);
  EXPECT_NE(render.text.find("I. Kept heading\n\nFirst paragraph kept.\n\nSecond paragraph kept.\n"),
            std::string::npos)
      << render.text;
  EXPECT_EQ(render.text.find("never reached"), std::string::npos) << render.text;
}

// Block protection keeps a heading's lines on one page, and only a heading's.
TEST_F(OdtRuns, ProtectionKeepsEachHeadingTogether) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", ".HEAD 1  Kept heading\r\n\r\nBody text.\r\n");
  for (const char* protect : {"/xP=Y", "/xP=N"}) {
    SCOPED_TRACE(protect);
    ASSERT_EQ(Convert(dir, "OUT.ODT", With(kLayout, protect)).exitCode, 0);
    const std::string content = PackagePart(dir / "OUT.ODT", "content.xml");
    auto keepOf = [&](const std::string& element) {
      const std::string style =
          XPathString(content, "(//*[local-name()='" + element + "'])[last()]/@*[local-name()='style-name']");
      return XPathString(content, "//*[local-name()='style'][@*[local-name()='name']='" + style +
                                      "']/*[local-name()='paragraph-properties']/@*[local-name()='keep-together']");
    };
    EXPECT_EQ(keepOf("h"), std::string(protect) == "/xP=Y" ? "always" : "");
    EXPECT_EQ(keepOf("p"), "");
  }
}

// The version is read and checked, but every version gives the same document.
TEST_F(OdtRuns, TheVersionSettingChangesNothing) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", ".HEAD 1  A\r\n\r\ntext@** note\\\r\n");
  const ProcessResult none = Convert(dir, "OUT.ODT");
  ASSERT_EQ(none.exitCode, 0);
  const std::string document = ReadFile(dir / "OUT.ODT");
  for (const char* version : {"/xR=42", "/xR=50", "/xR=33"}) {
    SCOPED_TRACE(version);
    const ProcessResult r = Convert(dir, "OUT.ODT", With(kLayout, version));
    EXPECT_EQ(r.exitCode, 0);
    const bool unknown = std::string(version) == "/xR=33";
    EXPECT_EQ(r.out, kBanner + (unknown ? "Unknown WP Version chosen; assuming 4.2\n" : "") + kStart + "\aDONE\n");
    EXPECT_EQ(ReadFile(dir / "OUT.ODT"), document);
  }
}

TEST_F(OdtRuns, TheOutputNamesExtensionInAnyCaseChoosesTheFormat) {
  struct Case {
    const char* output;
    const char* file;
    bool odt;
  };
  for (const Case& c : {Case{"OUT.ODT", "OUT.ODT", true}, Case{"OUT.ODT", "OUT.ODT", true},
                        Case{"C:OUT.OdT", "OUT.OdT", true}, Case{"OUT.OD", "OUT.OD", false},
                        Case{"ODT", "ODT", false}, Case{"ODT.WP5", "ODT.WP5", false}}) {
    SCOPED_TRACE(c.output);
    TempDir dir;
    WriteFile(dir / "IN.TXT", ".HEAD 1  A\r\n\r\ntext\r\n");
    const ProcessResult r = Convert(dir, c.output, With(kLayout, "/xR=50"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ReadFile(dir / c.file).substr(0, 4), c.odt ? "PK\x03\x04" : "\xFFWPC");
  }
}

TEST_F(OdtRuns, TheSameNameFromTheMenuGivesOpenDocument) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", ".HEAD 1  A\r\n\r\ntext\r\n");
  WriteFile(dir / "zirno.cnf", "TI N\r\nIH N\r\nST 1\r\n");
  const ProcessResult r = RunZirno({}, "1\nIN.TXT\nout.odt\n", {}, dir.path);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(AfterStart(r), "\aDONE\n");
  EXPECT_EQ(PackageEntries(dir / "out.odt"), kOdtParts);
}

TEST_F(OdtRuns, ThePackageOfAnExampleIsWhole) {
  TempDir dir;
  const std::string examples = std::string(ZIRNO_SOURCE_DIR) + "/examples/";
  WriteFile(dir / "IN.TXT", ReadFile(examples + "marks.txt"));
  WriteFile(dir / "marks.cnf", ReadFile(examples + "marks.cnf"));
  ASSERT_EQ(Convert(dir, "OUT.ODT", {"/xF=MARKS.CNF"}).exitCode, 0);
  EXPECT_EQ(PackageProblem(dir / "OUT.ODT"), "");
}

TEST_F(OdtRuns, AFullDiskEndsWith101) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  SmallFileSystem small;
  ASSERT_TRUE(small.mounted);
  // 12 of its 16 KB taken leave room for an outline of 3.8 KB to pass the
  // free-space check; its box-drawing characters, three bytes each in
  // UTF-8 and in no repeating order, do not compress into what is left.
  WriteFile(small.dir / "other", std::string(12 * 1024, 'o'));
  std::string outline = ".HEAD 1  Full\r\n\r\n";
  unsigned state = 7;
  while (outline.size() < 3800) {
    for (int i = 0; i < 70; ++i) {
      state = state * 1103515245u + 12345u;
      // 0xB0 to 0xDD, less the raise and lower marks 0xBE and 0xBF.
      unsigned char c = static_cast<unsigned char>(0xB0 + (state >> 16) % 44);
      outline += static_cast<char>(c >= 0xBE ? c + 2 : c);
    }
    outline += "\r\n";
  }
  TempDir c;
  WriteFile(c / "IN.TXT", outline);
  const ProcessResult r = RunZirno({"1", "IN.TXT", "D:\\OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "",
                                   {{"ZIRNO_DRIVE_C", c.path}, {"ZIRNO_DRIVE_D", small.dir.path}}, c.path);
  EXPECT_EQ(r.exitCode, 101);
  EXPECT_EQ(AfterStart(r), "\n\aUnrecognized error. Aborting.\nError code is 101\n");
  // No package cut short is left where the disk filled.
  EXPECT_FALSE(FileExists(small.dir / "OUT.ODT"));
  EXPECT_TRUE(FileExists(small.dir / "other"));
}

}  // namespace
