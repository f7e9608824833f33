// Writes the page's head and its style sheet, and names a paragraph's
// classes. The page reads as the WordPerfect document prints: Times at
// 12 points on a 6.5 in column, headings at the size of the text.
#include "writer/html/html_page.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "writer/html/html_text.h"

namespace {

// The look of every page. Blanks and tabs are kept as the outline has them,
// with a tab stop every half inch, and a line break is flow; a word longer
// than the line breaks where it must. A heading's label hangs in front of
// its margin, and the tab after it reaches the margin, as the numbering's
// tab does in a word processor. Double spacing moves its extra space below
// each line, as the word processors put it, so that the first line of a
// double-spaced paragraph stands about where a single-spaced one would: not
// quite, since a line box that reached over the middle of the line before
// would hide that line from a checker of contrast.
constexpr const char* kStyleSheet =
    ":root{color-scheme:light dark}\n"
    "body{max-width:6.5in;margin:0 auto;padding:1em;font:12pt/1.15 \"Times New Roman\",Times,serif;"
    "overflow-wrap:anywhere}\n"
    "h1,h2,h3,h4,h5,h6,[role=heading],p{margin:0;font-size:1em;white-space:pre-wrap;tab-size:.5in}\n"
    "h1,h2,h3,h4,h5,h6,[role=heading]{font-weight:bold}\n"
    "h1{font-size:1.5em;margin-bottom:.5em}\n"
    ".c{text-align:center}\n"
    ".d{line-height:2.3;margin-top:-.46em;margin-bottom:.46em}\n"
    ".k,.k+p:has(>br:only-child){break-inside:avoid;break-after:avoid;page-break-inside:avoid;"
    "page-break-after:avoid}\n"
    "sup a{text-decoration:none}\n"
    "footer{margin-top:2em;border-top:1px solid;font-size:.9em}\n"
    "@page{size:letter;margin:1in}\n"
    "@media print{body{max-width:none;padding:0}p{orphans:3;widows:3}}\n"
    "@media screen and (prefers-color-scheme:dark){body{background:#121212;color:#e8e8e8}"
    "a:link{color:#8ab4f8}a:visited{color:#c58af9}}\n";

// Below this width (the column and its padding) the indents shrink, so that
// however deep the text stands, at least 60% of the screen is left to it.
constexpr const char* kNarrowScreen = "@media screen and (max-width:7in){\nbody{padding:.5em}\n";
// The shares of the column that the deepest indents take on a narrow screen:
// each stop takes a quarter of what is left of the share.
constexpr double kNarrowLeftShare = 27;
constexpr double kNarrowRightShare = 8;
constexpr double kNarrowStopPart = 0.25;

std::string Inches(int stops) {
  std::string s = stops < 0 ? "-" : "";
  const int half = std::abs(stops);
  s += std::to_string(half / 2) + (half % 2 ? ".5" : "") + "in";
  return s;
}

// The percentage of the column that n stops of the share take on a narrow
// screen, growing with n and never reaching the share.
std::string NarrowPercent(int n, double share) {
  double left = 1;
  for (int i = 0; i < n; ++i) left *= 1 - kNarrowStopPart;
  const int tenths = static_cast<int>(share * (1 - left) * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

// .l1 to .l20 for the left margin, .r1 to .r20 for the right one, .f-20 to
// .f20 for the first line; on a narrow screen each is the smaller of its
// inches and its share of the column, a hanging first line no deeper than
// the margin it hangs from.
std::string PlaceRules() {
  std::string rules;
  for (int n = 1; n <= kMostStops; ++n) {
    rules += ".l" + std::to_string(n) + "{margin-left:" + Inches(n) + "}";
    rules += ".r" + std::to_string(n) + "{margin-right:" + Inches(n) + "}";
    rules += ".f" + std::to_string(n) + "{text-indent:" + Inches(n) + "}";
    rules += ".f-" + std::to_string(n) + "{text-indent:" + Inches(-n) + "}\n";
  }
  rules += kNarrowScreen;
  for (int n = 1; n <= kMostStops; ++n) {
    const std::string left = NarrowPercent(n, kNarrowLeftShare);
    const std::string right = NarrowPercent(n, kNarrowRightShare);
    rules += ".l" + std::to_string(n) + "{margin-left:min(" + Inches(n) + "," + left + ")}";
    rules += ".r" + std::to_string(n) + "{margin-right:min(" + Inches(n) + "," + right + ")}";
    rules += ".f" + std::to_string(n) + "{text-indent:min(" + Inches(n) + "," + left + ")}";
    rules += ".f-" + std::to_string(n) + "{text-indent:max(" + Inches(-n) + ",-" + left + ")}\n";
  }
  rules += "}\n";
  return rules;
}

// A class of a name and a number of stops, a wider one taking the widest.
void AddClass(std::string& classes, char name, int stops) {
  if (!classes.empty()) classes += ' ';
  classes += name;
  char digits[4];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::clamp(stops, -kMostStops, kMostStops)).ptr;
  classes.append(digits, end);
}

void AddClass(std::string& classes, char name) {
  if (!classes.empty()) classes += ' ';
  classes += name;
}

}  // namespace

std::string PlaceClasses(const ParagraphPlace& place) {
  std::string classes;
  if (place.left > 0) AddClass(classes, 'l', place.left);
  if (place.right > 0) AddClass(classes, 'r', place.right);
  if (place.firstLine != 0) AddClass(classes, 'f', place.firstLine);
  if (place.spacing >= 2) AddClass(classes, 'd');
  if (place.centred) AddClass(classes, 'c');
  if (place.keepTogether) AddClass(classes, 'k');
  return classes;
}

std::string PageHead(std::string_view title, std::string_view language) {
  std::string head = "<!DOCTYPE html>\n<html lang=\"";
  AppendHtmlAttribute(head, language);
  head +=
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"ZIRNO 2.0\">\n<title>";
  AppendHtmlAttribute(head, title);
  head += "</title>\n<style>\n";
  head += kStyleSheet;
  head += PlaceRules();
  head += "</style>\n</head>\n<body>\n";
  return head;
}
