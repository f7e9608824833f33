// How the codes ahead of a paragraph's text place it, for the formats whose
// paragraphs are elements with margins (OpenDocument, web pages), as the 5.0
// codes place them: until the paragraph's start tag is out, tabs, indents
// and a number move its first line and its margins; once it is out the
// margins are fixed, and each of them is a tab owed before the next text.
#pragma once

#include <compare>

struct ParagraphCodes {
  int position = 0;  // where the first line has got to, in tab stops
  int left = 0;
  int right = 0;
  int level = -1;   // the paragraph number's level
  int markAt = -1;  // where its number, or a footnote that begins it, stands
  int tabs = 0;     // tabs since the last indent or number: tab characters
  bool written = false;  // the paragraph's start tag is out
  int pendingTabs = 0;   // tab characters owed before the next text
};

// Each of these is true when the start tag was out, and the code became a
// tab owed.
inline bool TabCode(ParagraphCodes& p) {
  if (p.written) {
    ++p.pendingTabs;
    return true;
  }
  ++p.position;
  ++p.tabs;
  return false;
}

inline bool IndentCode(ParagraphCodes& p) {
  if (p.written) {
    ++p.pendingTabs;
    return true;
  }
  p.left = ++p.position;
  p.tabs = 0;
  return false;
}

inline bool LeftRightIndentCode(ParagraphCodes& p) {
  if (!p.written) ++p.right;
  return IndentCode(p);
}

// A number stands where the first line has got to; the codes before it
// lead up to it.
inline void NumberCode(ParagraphCodes& p, int level) {
  p.level = level;
  p.markAt = p.position;
  p.tabs = 0;
}

// The first line's start against the left margin: where its number or a
// footnote that begins it stands.
inline int FirstLineIndent(const ParagraphCodes& p) { return p.markAt >= 0 ? p.markAt - p.left : 0; }

// What a flow carries on from paragraph to paragraph, as the codes that set
// it last left it: the line spacing, centring and block protection.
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

inline ParagraphPlace PlaceOf(const ParagraphCodes& p, const ParagraphCarry& carry) {
  return {p.left, p.right, FirstLineIndent(p), carry.spacing, carry.centred, carry.keepTogether};
}
