// The structured-file line reader: one line of look-ahead, the line kinds, the
// footnote step, and the return byte that closes each delivered line.
#pragma once

#include <cstdint>

#include "text/short_string.h"

// A line as the reader delivers it to the driver. Its text stays in the
// reader's buffer, the driver's to change, until the next line is delivered.
struct DeliveredLine {
  ShortString* text = nullptr;
  std::int32_t number = 1;  // its line in the file; the first is 1
  bool endOfParagraph = false;
  bool isHeading = false;
  bool isAtCommand = false;
  // The line begins right after a footnote's end: even empty it is no
  // empty line, since in the outline the footnote stood on it.
  bool followsFootnote = false;
  // The line is the first piece of a footnote's text.
  bool opensFootnote = false;
  // The line is a part of a long line cut where it held no blank to cut at:
  // it has no return byte, and its word goes on in the next part.
  bool runsOn = false;
};

struct ReaderState {
  // The look-ahead line and the line last delivered take turns in these two
  // buffers: delivering a line hands its buffer to the driver instead of
  // copying it.
  ShortString BufferA;
  ShortString BufferB;
  bool RawInB = false;
  ShortString& Raw() { return RawInB ? BufferB : BufferA; }
  const ShortString& Raw() const { return RawInB ? BufferB : BufferA; }
  bool InputEnded = false;
  bool NextIsHeading = true;
  bool NextIsAtCommand = false;
  // The number in the file of the line Raw() comes from.
  std::int32_t RawLineNumber = 1;
  // The number of the line delivered last.
  std::int32_t DeliveredNumber = 1;
  std::uint8_t InFootnote = 0;
  // The line that holds the open footnote's "@**".
  std::int32_t FootnoteOpenLine = 0;

  // The rest of a line cut at a footnote delimiter, delivered next.
  bool HasCarriedPiece = false;
  ShortString CarriedPiece;
  // Long physical lines are split into parts. MidLine: the current physical
  // line has characters not yet delivered, first those in Pending, then more
  // in the file.
  bool MidLine = false;
  // The part in Raw(), and the carried piece that is the rest of it, was cut
  // where it held no blank.
  bool PartRunsOn = false;
  std::uint8_t Pending[kLineCapacity] = {};
  int PendingLen = 0;
};

struct ConversionContext;

// The longest part of a physical line delivered as one line, which leaves
// room for its return byte.
constexpr int kMaxLinePart = 254;

// Reads the first line of the input, which the driver checks, into Raw();
// false when the input is empty.
bool ReadFirstLine(ConversionContext& cc);

// Delivers the next line into line; false at the end of the input.
bool ReadStructuredLine(ConversionContext& cc, DeliveredLine& line);
