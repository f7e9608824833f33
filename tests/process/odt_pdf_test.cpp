// OpenDocument text exported to PDF by LibreOffice, beside the page of the
// same outline printed by Chromium: the PDF's title is the outline's, and
// double spacing leaves the same gaps in both, within a tenth.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/odt_reader.h"
#include "support/page_checkers.h"
#include "support/process_runner.h"
#include "support/shared_render.h"
#include "writer/odt_available.h"

namespace {

struct Outline {
  const char* name;
  const char* text;
  std::vector<std::string> options;
};

const Outline kTitled = {"titled",
                         ".HEAD 0   Riverside Walking Club\r\nSpring newsletter\r\n\r\n"
                         ".HEAD 1  Walks\r\n\r\nAt nine.\r\n",
                         {"/TI=Y", "/CN=Y", "/IH=N", "/ST=1", "/SH=1"}};
const Outline kUntitled = {"untitled", ".HEAD 1  Walks\r\n\r\nAt nine.\r\n", {"/TI=N", "/IH=N", "/ST=1", "/SH=1"}};
// Single-spaced headings, double-spaced text: a heading, an empty line, a
// paragraph of two lines, an empty line, a paragraph, then a heading.
const Outline kSpaced = {"spaced",
                         ".HEAD 1  Walks\r\n\r\nWe meet at the station car park at nine on Saturdays and walk far "
                         "over the ridges and then back again for tea and cakes and a long rest.\r\n\r\nSecond "
                         "paragraph.\r\n.HEAD 1  Next\r\n\r\nLast.\r\n",
                         {"/TI=N", "/IH=N", "/IT=N", "/ST=2", "/SH=1"}};
// The first word of each line of the spaced outline, from the top.
const std::vector<std::string> kLineStarts = {"I.", "We", "over", "Second", "II.", "Last."};

class OdtPdf : public SharedRender<OdtPdf> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    pdfs_ = new std::map<std::string, std::string>;
    if (!kOdtAvailable || !ToolsThere({"soffice", "pdfinfo", "pdftotext", "chromium"})) return;
    std::vector<std::string> packages;
    for (const Outline* o : {&kTitled, &kUntitled, &kSpaced}) {
      const std::string name = std::string(o->name);
      WriteFile(*dir_ / "IN.TXT", o->text);
      for (const char* output : {"OUT.ODT", "OUT.HTM"}) {
        std::vector<std::string> args = {"1", "IN.TXT", output};
        args.insert(args.end(), o->options.begin(), o->options.end());
        RunZirno(args, "", {}, dir_->path);
      }
      WriteFile(*dir_ / (name + ".odt"), ReadFile(*dir_ / "OUT.ODT"));
      WriteFile(*dir_ / (name + ".htm"), ReadFile(*dir_ / "OUT.HTM"));
      packages.push_back(*dir_ / (name + ".odt"));
    }
    for (const auto& [odt, pdf] : OfficeConvertAll(packages, dir_->path, "pdf", "pdf"))
      (*pdfs_)[std::filesystem::path(odt).stem().string()] = pdf;
    // Apart from LibreOffice's PDF of the same name.
    std::filesystem::create_directory(*dir_ / "printed");
    (*pdfs_)["spaced page"] = PrintToPdf(*dir_ / "spaced.htm", *dir_ / "printed");
  }
  static void TearDownTestSuite() {
    delete pdfs_;
    delete dir_;
  }
  void SetUp() override {
    if (!kOdtAvailable) GTEST_SKIP() << "this build writes no OpenDocument";
    SharedRender::SetUp();
  }

  static std::string Pdf(const std::string& name) { return pdfs_->count(name) ? pdfs_->at(name) : ""; }

  static TempDir* dir_;
  static std::map<std::string, std::string>* pdfs_;
};

TempDir* OdtPdf::dir_ = nullptr;
std::map<std::string, std::string>* OdtPdf::pdfs_ = nullptr;

std::string PdfTitle(const std::string& pdf) {
  const std::string info = RunTool({"pdfinfo", "-enc", "UTF-8", pdf}).out;
  const std::size_t at = info.find("Title:");
  if (at == std::string::npos) return "(no title)";
  const std::size_t start = info.find_first_not_of(' ', at + 6);
  return info.substr(start, info.find('\n', start) - start);
}

TEST_F(OdtPdf, TheExportedPdfHasTheOutlinesTitleElseItsName) {
  ASSERT_NE(Pdf("titled"), "");
  EXPECT_EQ(PdfTitle(Pdf("titled")), "Riverside Walking Club Spring newsletter");
  ASSERT_NE(Pdf("untitled"), "");
  EXPECT_EQ(PdfTitle(Pdf("untitled")), "IN.TXT");
}

// The top of each line that kLineStarts begins, in points.
std::vector<double> LineTops(const std::string& pdf) {
  std::vector<double> tops;
  const std::vector<PdfWord> words = PdfWords(pdf);
  int from = 0;
  for (const std::string& start : kLineStarts) {
    const int at = FindWord(words, start, from);
    if (at < 0) return {};
    tops.push_back(words[static_cast<std::size_t>(at)].yMin);
    from = at + 1;
  }
  return tops;
}

TEST_F(OdtPdf, DoubleSpacingLeavesThePagesGapsAsTheDocumentsWithinATenth) {
  const std::vector<double> document = LineTops(Pdf("spaced"));
  const std::vector<double> page = LineTops(Pdf("spaced page"));
  ASSERT_EQ(document.size(), kLineStarts.size()) << "LibreOffice printed every line";
  ASSERT_EQ(page.size(), kLineStarts.size()) << "Chromium printed every line";
  for (std::size_t i = 1; i < kLineStarts.size(); ++i) {
    const double want = document[i] - document[i - 1];
    EXPECT_NEAR(page[i] - page[i - 1], want, want / 10) << "from '" << kLineStarts[i - 1] << "' to '"
                                                        << kLineStarts[i] << "'";
  }
}

}  // namespace
