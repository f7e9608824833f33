// The structured-file line reader: one line of look-ahead, the line kinds, the
// footnote step, and the return byte that closes each delivered line.
#pragma once

#include <cstdint>

#include "text/short_string.h"

struct ReaderState {
  ShortString RawLine;
  // RawLine begins right after a footnote's end: even empty it is no empty
  // line, since in the outline the footnote stood on it.
  bool RawLineFollowsFootnote = false;
  bool InputEnded = false;
  bool NextIsHeading = true;
  bool NextIsAtCommand = false;
  // The number in the file of the line RawLine comes from; the first is 1.
  std::int32_t RawLineNumber = 1;
  std::uint8_t InFootnote = 0;
  // The line that holds the open footnote's "@**".
  std::int32_t FootnoteOpenLine = 0;
  // 1-based position in OutBuf of the open 5.0 footnote's first size field.
  int FootnoteSizePos = 0;

  // The rest of a line cut at a footnote delimiter, delivered next.
  bool HasCarriedPiece = false;
  ShortString CarriedPiece;
  // Long physical lines are split into parts. MidLine: the current physical
  // line has characters not yet delivered, first those in Pending, then,
  // unless PendingLineEnded, more in the file.
  bool MidLine = false;
  std::uint8_t Pending[kLineCapacity] = {};
  int PendingLen = 0;
  bool PendingLineEnded = false;
};

struct RunContext;

// ".HEAD" in the first five columns, in upper case.
bool IsHeadingLine(const ShortString& s);

// The longest part of a physical line delivered as one line, which leaves
// room for its return byte.
constexpr int kMaxLinePart = 254;

// Reads the next part of a physical line of the input into line. Returns false
// when the input has no more characters. continuation is set for every part
// of a line after its first.
bool ReadInputPart(RunContext& ctx, ShortString& line, bool& continuation);

// Delivers the next line in ctx.driver.Line with its flags; false at the end
// of the input.
bool ReadStructuredLine(RunContext& ctx);
