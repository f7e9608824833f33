// Where a paragraph stands, for the formats whose paragraphs are elements
// with margins (OpenDocument, web pages), as a WordPerfect document places
// the same outline: a heading's number and the indent after it, a
// paragraph's indent to its heading and its block, the first line's leading
// tabs. Until the paragraph's start tag is out they move its first line and
// its margins; once it is out the margins are fixed, and each stop they
// would move is a tab owed before the next text.
#pragma once

#include <compare>

#include "writer/document_writer.h"

struct ParagraphStops {
  int position = 0;  // where the first line has got to, in tab stops
  int left = 0;
  int right = 0;
  int level = -1;   // the paragraph number's level
  int markAt = -1;  // where its number, or a footnote that begins it, stands
  int tabs = 0;     // tabs since the last indent or number: tab characters
  bool written = false;  // the paragraph's start tag is out
  int pendingTabs = 0;   // tab characters owed before the next text
};

// Each of these is true when the start tag was out, and the stops became
// tabs owed.
inline bool MoveFirstLine(ParagraphStops& p, int tabs) {
  if (p.written) {
    p.pendingTabs += tabs;
    return tabs > 0;
  }
  p.position += tabs;
  p.tabs += tabs;
  return false;
}

// Each stop moves the left margin, or both, to the stop after the first
// line's.
inline bool Indent(ParagraphStops& p, int stops, bool bothSides) {
  if (p.written) {
    p.pendingTabs += stops;
    return stops > 0;
  }
  for (int i = 0; i < stops; ++i) {
    if (bothSides) ++p.right;
    p.left = ++p.position;
    p.tabs = 0;
  }
  return false;
}

// A number stands where the first line has got to; the tabs before it lead
// up to it.
inline void PlaceNumber(ParagraphStops& p, int level) {
  p.level = level;
  p.markAt = p.position;
  p.tabs = 0;
}

inline bool PlaceParagraph(ParagraphStops& p, const ParagraphLook& look) {
  bool owed = false;
  if (look.headingIndent >= 0) {
    owed = MoveFirstLine(p, look.headingIndent);
    owed = Indent(p, 1, false) || owed;
  }
  if (look.block != IndentMode::None) owed = Indent(p, look.blockStops, look.block == IndentMode::LeftRight) || owed;
  return MoveFirstLine(p, look.firstLineTabs) || owed;
}

// A heading's paragraph: the tabs up to its number, its number, an indent
// after it and the text's leading tabs. beginHeading comes before the
// number, for a writer to end the paragraph already begun there: a heading
// is a paragraph of its own.
template <class BeginHeading>
bool PlaceHeading(ParagraphStops& p, const HeadingStart& heading, BeginHeading beginHeading) {
  bool owed = MoveFirstLine(p, heading.numberIndent);
  beginHeading();
  PlaceNumber(p, heading.level);
  owed = Indent(p, 1, false) || owed;
  return MoveFirstLine(p, heading.firstLineTabs) || owed;
}

// The first line's start against the left margin: where its number or a
// footnote that begins it stands.
inline int FirstLineIndent(const ParagraphStops& p) { return p.markAt >= 0 ? p.markAt - p.left : 0; }

// What a flow carries on from paragraph to paragraph, as the events that
// set it last left it: the line spacing, centring and block protection.
struct ParagraphCarry {
  int spacing = 1;
  bool centred = false;
  bool keepTogether = false;
};

// Begins the flow's next paragraph: its character look and its carry go on,
// everything else begins afresh.
template <class Flow>
void BeginNextParagraph(Flow& f) {
  Flow next;
  next.look = f.look;
  static_cast<ParagraphCarry&>(next) = f;
  f = next;
}

// A heading is a paragraph of its own: one begun before it ends, and the
// tabs owed there lead up to the heading's number.
template <class Flow, class EndParagraph>
void EndBeforeHeading(Flow& f, EndParagraph endParagraph) {
  const int tabs = f.pendingTabs;
  endParagraph(f);
  f.position = tabs;
}

// The outline's form feed: the paragraph ends where it stands, and what
// follows goes on at the same margins at the top of the next page.
template <class Flow, class EndParagraph>
void BreakPage(Flow& f, EndParagraph endParagraph) {
  if (f.written) {
    const int left = f.left;
    const int right = f.right;
    endParagraph(f);
    f.position = f.left = left;
    f.right = right;
  }
  f.breakBefore = true;
}

// Where a paragraph stands and how its lines are set, in tab stops from the
// margins, as every format with paragraph elements places them.
struct ParagraphPlace {
  int left = 0;
  int right = 0;
  int firstLine = 0;  // where the first line starts, from the left margin
  int spacing = 1;    // lines: 1 or 2
  bool centred = false;
  bool keepTogether = false;
  auto operator<=>(const ParagraphPlace&) const = default;
};

inline ParagraphPlace PlaceOf(const ParagraphStops& p, const ParagraphCarry& carry) {
  return {p.left, p.right, FirstLineIndent(p), carry.spacing, carry.centred, carry.keepTogether};
}
