// The words two readers show of one outline, made comparable: LibreOffice's
// PDF of the OpenDocument text, and wpd2text's text of the 5.0 document.
#pragma once

#include <string>
#include <vector>

#include "support/odt_reader.h"

struct ShownWord {
  std::string text;
  bool endsLine = false;  // a line of the page ends after it
  bool label = false;     // begins its line and has the form of a heading number
};

// Main text and footnotes apart, since one reader puts a footnote at the
// foot of its page and the other after its paragraph. Footnote numbers are
// left out; a hard space parts words, and a soft hyphen is not shown.
struct ShownWords {
  std::vector<ShownWord> text;
  std::vector<ShownWord> notes;  // every footnote's words, in order
};

// Footnote citations are the raised numbers 1, 2, ... in turn; a footnote
// begins at its number, standing first on a line after its citation, and
// runs to its page's end or to the next one. Words that touch on a line (a
// superscript after its word) are one word, as wpd2text writes them.
ShownWords WordsOfPdf(const std::vector<PdfWord>& words);

// wpd2text marks a citation "[n]" and writes the paragraph's footnotes after
// it, each beginning "[n] ". They run until every footnote cited has begun
// and then to the next empty line: a last footnote of several paragraphs
// would lose the later ones to the main text.
ShownWords WordsOfWpdText(const std::string& text);

// The words of an OpenDocument package's content.xml, and of wpd2raw's
// listing of a WordPerfect document: both tell exactly where each footnote
// begins and ends, and neither shows a paragraph number. A soft hyphen
// joins its word to the next one of its paragraph: WordPerfect keeps the
// line end after it, OpenDocument joins the word there.
ShownWords WordsOfContent(const std::string& contentXml);
ShownWords WordsOfWpdRaw(const std::string& listing);

// Empty when the rendered words are the read words; otherwise where they
// first differ, with the words around. A rendered word that a line break
// split is joined again (a soft hyphen shows as "-" at the break), and a
// rendered label that the read words lack is a heading's number.
std::string WordDifference(const std::vector<ShownWord>& rendered, const std::vector<ShownWord>& read);
