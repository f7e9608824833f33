// Reads an OpenDocument file with tools that share no code with ZIRNO: unzip
// for the package, xmllint for its XML, LibreOffice headless and poppler for
// the document as a reader renders it. Any .odt file will do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/process_runner.h"

// The entry names of the package in their order (unzip -Z1).
std::vector<std::string> PackageEntries(const std::string& odtPath);
// One part's bytes (unzip -p); empty when it is missing.
std::string PackagePart(const std::string& odtPath, const std::string& part);
// xmllint finds the XML well formed.
bool WellFormedXml(const std::string& xml);
// The string value of an XPath expression over the XML (xmllint --xpath);
// name elements with local-name() as the parts use namespaces.
std::string XPathString(const std::string& xml, const std::string& expression);

// The parts of a package that ZIRNO writes, in their order.
inline const std::vector<std::string> kOdtParts = {"mimetype", "content.xml", "styles.xml", "meta.xml",
                                                   "META-INF/manifest.xml"};
// What keeps the file from being a whole package: its parts, unzip's test,
// each XML part well formed and listed once in the manifest, the media type.
// Empty when it is whole.
std::string PackageProblem(const std::string& odtPath);

// PackageProblem's checks but the manifest's, for every .odt file in dir at
// once, from one shell: the parts, unzip's test, each XML part well formed.
// Each package is left unpacked in dir/NAME.parts/. A line for each problem,
// naming its file; empty when every package is whole.
std::string PackagesProblems(const std::string& dir);

// A word of the rendered PDF and its box in points, pages counted from 1.
// pdftotext splits words where the font changes, so a superscript stands
// apart from the word it follows, and a tab's gap begins a new line.
struct PdfWord {
  std::string text;
  int page = 0;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  bool lineStart = false;  // the first word of its line
};

struct OfficeRender {
  bool converted = false;   // LibreOffice made both the PDF and the text
  std::string text;         // its text export, UTF-8, without the byte-order mark
  std::string pdfText;      // pdftotext of the PDF: footnotes included
  std::vector<PdfWord> words;  // pdftotext -bbox-layout
};

// Converts with LibreOffice through one of its filters ("html", "pdf") into
// dir and returns the path of what it wrote; empty when it wrote nothing.
std::string OfficeConvert(const std::string& odtPath, const std::string& dir, const std::string& filter,
                          const std::string& extension);
// The same for many documents in one start of LibreOffice, by each one's
// path; their names without the extension must differ.
std::map<std::string, std::string> OfficeConvertAll(const std::vector<std::string>& paths, const std::string& dir,
                                                    const std::string& filter, const std::string& extension);

// The words of a PDF, in the order pdftotext reads them.
std::vector<PdfWord> PdfWords(const std::string& pdfPath);

// Renders with a LibreOffice profile of its own below dir, so that renders
// may run at the same time.
OfficeRender RenderWithOffice(const std::string& odtPath, const std::string& dir);
// Many documents rendered at once, one start of LibreOffice for each export
// (PDF, text), by each one's path; their names without the extension must
// differ. A suite renders its documents so, once, and its cases share them.
std::map<std::string, OfficeRender> RenderAllWithOffice(const std::vector<std::string>& odtPaths,
                                                        const std::string& dir);

// A letter page with one-inch margins and tab stops every half inch, in the
// PDF's points; a rendered position agrees with one worked out by hand to
// within the slack.
constexpr double kPageMargin = 72;
constexpr double kTabStop = 36;
constexpr double kRenderSlack = 1.5;

// The words from the first with the text first to the next with the text
// last; none when either is missing.
std::vector<PdfWord> WordsBetween(const std::vector<PdfWord>& words, const std::string& first,
                                  const std::string& last);

// The first word with this text at or after the word index from, or -1.
int FindWord(const std::vector<PdfWord>& words, const std::string& text, int from = 0);
