// The checkers a page must pass, each started as a process over many pages
// at once where it can be: the Nu HTML checker, axe-core and the layout in
// headless Chromium, Chromium's print to PDF, and pandoc's reading of it.
#pragma once

#include <map>
#include <string>
#include <vector>

// Where make deps installs the checkers that come from npm.
std::string NuCheckerJar();
std::string AxeScript();
// Empty when the file is there; otherwise a message that names it and how
// to install it.
std::string MissingNpmFileMessage(const std::string& path);

// Every error and warning of the Nu HTML checker, one line each, by page;
// what a run that names no page says is every page's.
std::map<std::string, std::string> NuProblemsOfEach(const std::vector<std::string>& pagePaths);

// What Chromium finds in a page shown in a window of one width.
struct PageLook {
  bool loaded = false;
  std::vector<std::string> violations;  // axe's rule, impact and first element
  std::vector<std::string> toReview;    // axe's incomplete results, alike
  int scrollWidth = 0;                  // of the whole page
  int clientWidth = 0;                  // of its window
  double narrowestColumn = 1;           // the narrowest text block, of the window's width
  std::string narrowestBlock;           // its start
  std::vector<std::string> protectedHeadings;  // the text of each, blanks joined
  std::vector<std::string> headings;           // "LEVEL TEXT" of each, in order
  std::string text;                            // the page's text as rendered
};

// Each page at each width, in the light or the dark scheme, from one start
// of Chromium: by page, then by width.
std::map<std::string, std::map<int, PageLook>> ChromiumLooks(const std::vector<std::string>& pagePaths,
                                                            const std::vector<int>& widths, bool dark,
                                                            const std::string& dir);

// The page printed by Chromium to a PDF in dir, named after it, with no
// header or footer of Chromium's own; empty when nothing was printed.
std::string PrintToPdf(const std::string& pagePath, const std::string& dir);
// That PDF as pdftotext reads it:
// pages apart by form feeds; empty when nothing was printed.
std::string PrintedText(const std::string& pagePath, const std::string& dir);

// The page as pandoc reads it as HTML and writes it as Markdown, with ATX
// headings and no attributes.
std::string PandocMarkdown(const std::string& pagePath);
// The headings of that Markdown, "LEVEL TEXT" each.
std::vector<std::string> MarkdownHeadings(const std::string& markdown);
