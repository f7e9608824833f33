// The document as the conversion sees it: the outline's events, in order.
// The title's centred lines, headings and paragraphs begin and end, with
// what places them; text, marks and line ends arrive between; footnotes
// open inside main text. Each output format is one writer behind this
// interface and owns its bytes; the conversion names no format.
#pragma once

#include <cstdint>
#include <string_view>

enum class Numbering : std::uint8_t { Automatic, Fixed };

// Attributes that the outline switches on and off itself; the conversion
// keeps underline switches strictly alternating before they arrive here,
// and passes on every switch it writes, redundant ones too.
enum class Attribute : std::uint8_t { Underline, Bold };

// The bytes of an outline's code page 437 characters beyond ASCII (0xFF is
// the no-break space, a hard space).
constexpr std::uint8_t kFirstCp437Character = 0x80;
constexpr std::uint8_t kLastCp437Character = 0xFE;

// The outline's raise and lower marks. What they open or close depends on
// the sub- or superscript already open, which only a writer with scripts
// keeps (with its double-script warnings).
enum class ScriptMark : std::uint8_t { Raise, Lower };

enum class Sign : std::uint8_t { Section, Paragraph };

// The Unicode character of a sign, for the formats that hold text as Unicode.
constexpr char32_t SignCodePoint(Sign sign) { return sign == Sign::Section ? 0x00A7 : 0x00B6; }

// An indented block that the "@L" and "@R" commands set: its left margin,
// or both margins, moved in by count tab stops.
enum class IndentMode : std::uint8_t { None, Left, LeftRight };

// Positions count tab stops (half an inch) from the margins.
struct HeadingStart {
  int level = 0;  // 0 up to MaxLevel()
  Numbering numbering = Numbering::Automatic;
  // Its lines are kept on one page (block protection).
  bool protect = false;
  // Tab stops before its number: headings indented by level.
  int numberIndent = 0;
  // The text's leading blanks, a tab stop for each five, after the number.
  int firstLineTabs = 0;
};

struct ParagraphLook {
  // Indented to the heading above of this level: as many tab stops, then an
  // indent to the stop after them. -1: not indented to a heading.
  int headingIndent = -1;
  IndentMode block = IndentMode::None;
  int blockStops = 0;  // "@L0" is a block too, of no stops
  // The text's leading blanks, a tab stop for each five.
  int firstLineTabs = 0;
};

class DocumentWriter {
 public:
  virtual ~DocumentWriter() = default;

  // Once, when the conversion begins, before any other call: from now on a
  // stop keeps what the document has gathered.
  virtual void Begin() = 0;

  // The deepest heading level (after lowering) this format can number.
  virtual int MaxLevel() const = 0;

  // A heading or a paragraph begins in the current flow (main text or the
  // open footnote) and ends after its text's last ParagraphBreak. A heading
  // begun in a footnote ends in main text, where the heading's paragraph
  // ends. Text of the title area comes as paragraphs of leading tabs alone,
  // which end with their ParagraphBreak.
  virtual void HeadingBegin(const HeadingStart& heading) = 0;
  virtual void HeadingEnd() = 0;
  virtual void ParagraphBegin(const ParagraphLook& look) = 0;
  virtual void ParagraphEnd() = 0;
  // A centred line of the title: its text and its ParagraphBreak between.
  virtual void CentredLineBegin() = 0;
  virtual void CentredLineEnd() = 0;
  // The current flow's line spacing from here on: 1 single, 2 double. It
  // comes where the outline's spacing changes, ahead of the heading or
  // paragraph that asks for it, and where "@S" stands.
  virtual void LineSpacing(int lines) = 0;

  // A footnote's text arrives between these two, through the same calls as
  // main text. Footnotes do not nest.
  virtual void FootnoteBegin() = 0;
  virtual void FootnoteEnd() = 0;
  // Empty while the open footnote can still be closed in this format;
  // once it cannot (a 5.0 footnote has a 16-bit size), what the stop says of
  // it. The conversion asks before each line of a footnote, and stops.
  virtual std::string_view FootnoteTooLong() const = 0;

  // Text: bytes below 0x80 as they stand; a character beyond ASCII (c >=
  // 0x80) one at a time, as its Unicode code point. The section and
  // paragraph signs, the no-break space and the soft hyphen come as their
  // own calls, never as characters.
  virtual void Text(std::string_view bytes) = 0;
  virtual void Character(char32_t c) = 0;
  // Whether the format shows c as something better than "?". What it cannot
  // show, the conversion makes "?" itself and warns of once; Character of
  // such a c writes "?".
  virtual bool ShowsCharacter(char32_t c) const = 0;
  virtual void Hyphen() = 0;  // a hyphen inside a word
  virtual void SoftHyphen() = 0;
  virtual void HardSpace() = 0;
  virtual void SignCharacter(Sign sign) = 0;
  virtual void AttributeOn(Attribute attribute) = 0;
  virtual void AttributeOff(Attribute attribute) = 0;
  virtual void Script(ScriptMark mark) = 0;
  virtual void LineBreak() = 0;       // a line end inside a paragraph
  virtual void ParagraphBreak() = 0;  // a paragraph's last line end, or an empty line
  virtual void PageBreak() = 0;       // the outline's form feed

  // The conversion has found a paragraph's last line and has not converted
  // it yet: what is gathered may be given to the file. A stopped run keeps
  // what was given at these points, in a format that keeps less than all.
  virtual void KeepPoint() = 0;

  // The normal end: closes what is still open and writes everything.
  virtual void Finish() = 0;
  // The run stopped on bad input after it began: writes what the format
  // keeps then, which becomes the document. A write that fails ends the run
  // as every write does.
  virtual void Stopped() = 0;
  // The run failed: writes what the format keeps then, as far as the file
  // still takes it, and throws nothing. Either end may come before Begin, and
  // must then write nothing.
  virtual void Failed() = 0;
  // Whether a document of this format cut short still opens as its
  // beginning: it is then kept where a failed run had no document to keep.
  virtual bool CutShortOpens() const = 0;
  // After the console's "DONE": what the user must know before opening the
  // document, if anything.
  virtual void ShowFinishNotice() = 0;
};
