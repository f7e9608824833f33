// The structured-file line reader: one line of look-ahead, the line kinds, the
// footnote step, and the return byte that closes each delivered line. It
// tells the driver what each line opens, closes and ends; the driver alone
// tells the document.
#pragma once

#include <cstdint>

#include "conversion/document_bytes.h"
#include "host/console.h"
#include "host/files.h"
#include "settings/conversion_settings.h"
#include "text/short_string.h"

// A line as the reader delivers it to the driver. Its text stays in the
// reader's buffer, the driver's to change, until the next line is delivered.
struct DeliveredLine {
  ShortString* text = nullptr;
  std::int64_t number = 1;  // its line in the file; the first is 1
  // The line is a paragraph's last.
  bool endOfParagraph = false;
  bool isHeading = false;
  bool isAtCommand = false;
  // The open footnote ends before the line, which begins right after its
  // end: even empty it is no empty line, since in the outline the footnote
  // stood on it.
  bool followsFootnote = false;
  // A footnote opens with the line, its first piece of text.
  bool opensFootnote = false;
  // The line is a part of a long line cut where it held no blank to cut at:
  // it has no return byte, and its word goes on in the next part.
  bool runsOn = false;
};

struct ReaderState {
  // The look-ahead line and the line last delivered take turns in these two
  // buffers: delivering a line hands its buffer to the driver instead of
  // copying it.
  ShortString bufferA;
  ShortString bufferB;
  bool rawInB = false;
  ShortString& Raw() { return rawInB ? bufferB : bufferA; }
  const ShortString& Raw() const { return rawInB ? bufferB : bufferA; }
  bool inputEnded = false;
  bool nextIsHeading = true;
  bool nextIsAtCommand = false;
  // The number in the file of the line Raw() comes from.
  std::int64_t rawLineNumber = 1;
  // The number of the line delivered last.
  std::int64_t deliveredNumber = 1;
  std::uint8_t inFootnote = 0;
  // The line that holds the open footnote's "@**".
  std::int64_t footnoteOpenLine = 0;
  // The piece that opened it holds a second mark before any backslash.
  bool secondMarkOpened = false;

  // The rest of a line cut at a footnote delimiter, delivered next.
  bool hasCarriedPiece = false;
  ShortString carriedPiece;
  // Long physical lines are split into parts. midLine: the current physical
  // line has characters not yet delivered, first those in Pending, then more
  // in the file.
  bool midLine = false;
  // The part in Raw(), and the carried piece that is the rest of it, was cut
  // where it held no blank.
  bool partRunsOn = false;
  std::uint8_t pending[kLineCapacity] = {};
  int pendingLen = 0;
  // The underline characters' bytes, which decide sentence ends, found once
  // for the code page the outline is read with.
  UnderlineBytes underline;
  const DocumentCodePage* underlinePage = nullptr;
  bool underlineKnown = false;
};

// What the reader reads with: its own state, the outline, the settings that
// decide its line ends, and the console that its stops are told on.
struct ReaderContext {
  ReaderState& state;
  TextInput& in;
  const ConversionSettings& settings;
  Console& console;
};

// The longest part of a physical line delivered as one line, which leaves
// room for its return byte.
constexpr int kMaxLinePart = 254;

// Reads the first line of the input, which the driver checks, into Raw();
// false when the input is empty.
bool ReadFirstLine(ReaderContext& rc);

// A line is delivered in two steps, so that the document can hear of a
// footnote's start or end at the place in the outline where it stands.
// TakeLine hands over the next line, cut at footnote delimiters, and tells
// whether a footnote opens with it or ends before it; false at the end of
// the input. FinishLine then reads what follows the line, which tells
// whether it ends a paragraph, and closes it with its return byte.
bool TakeLine(ReaderContext& rc, DeliveredLine& line);
void FinishLine(ReaderContext& rc, DeliveredLine& line);
