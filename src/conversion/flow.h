// A flow of text: the outline's main text, or the footnote open in it. Each
// has its own paragraph, embedded commands and underlining, so that what a
// footnote does never changes the main text around it, and the other way
// round.
#pragma once

#include <cstdint>

#include "settings/conversion_settings.h"
#include "writer/document_writer.h"

// What a flow's indent commands have set: "@L" and "@R" set both, "@E" ends
// the mode and keeps the count.
struct IndentSetting {
  IndentMode mode = IndentMode::None;
  std::int16_t count = 0;
};

struct Flow {
  // The line spacing last written in this flow; a document begins single-spaced.
  std::int16_t spacingWritten = 1;
  // The next text begins a paragraph.
  bool atParagraphStart = true;
  IndentSetting indent;
  // Underlining is on at the end of what was transformed.
  bool underlineOpen = false;
};

// The two flows, and which of them the text goes to now.
struct Flows {
  Flow mainText;
  Flow footnote;
  bool inFootnote = false;
  Flow& Current() { return inFootnote ? footnote : mainText; }
};

// How a flow lays out its text paragraphs and headings.
struct FlowLayout {
  std::int16_t textSpacing;
  bool textIndented;  // to the level of the heading above
  bool protectHeadings;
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
  return {s.textSpacing, s.textIndented, s.protectHeadings};
}
