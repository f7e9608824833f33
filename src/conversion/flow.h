// A flow of text: the outline's main text, or the footnote open in it. Each
// has its own paragraph, embedded commands and underlining, so that what a
// footnote does never changes the main text around it, and the other way
// round.
#pragma once

#include <cstdint>

#include "settings/conversion_settings.h"

enum class IndentMode : std::uint8_t { None, Left, LeftRight };

// What a flow's indent commands have set: "@L" and "@R" set both, "@E" ends
// the mode and keeps the count.
struct IndentSetting {
  IndentMode Mode = IndentMode::None;
  std::int16_t Count = 0;
};

struct Flow {
  // The line spacing last written in this flow; a document begins single-spaced.
  std::int16_t SpacingWritten = 1;
  // The next text begins a paragraph.
  bool AtParagraphStart = true;
  // The commands' indent codes began the open paragraph: its end owes an
  // indent end.
  bool IndentPending = false;
  IndentSetting Indent;
  // Underlining is on at the end of what was transformed.
  bool UnderlineOpen = false;
};

// The two flows, and which of them the text goes to now.
struct Flows {
  Flow MainText;
  Flow Footnote;
  bool InFootnote = false;
  Flow& Current() { return InFootnote ? Footnote : MainText; }
};

// How a flow lays out its text paragraphs and headings.
struct FlowLayout {
  std::int16_t TextSpacing;
  bool TextIndented;  // to the level of the heading above
  bool ProtectHeadings;
};

// Main text is laid out as the settings say. A footnote stands at the foot
// of its page, apart from the paragraphs and headings around its mark: it is
// single-spaced whatever main text's spacing, as notes are set; it is never
// indented to the heading above its mark, which stands elsewhere on the
// page; and no heading inside it is protected, since the word processor puts
// a note where it fits on the page and protection could not keep it with
// anything.
inline FlowLayout LayoutOf(const ConversionSettings& s, bool inFootnote) {
  if (inFootnote) return {1, false, false};
  return {s.TextSpacing, s.TextIndented, s.ProtectHeadings};
}
