// The document as the conversion sees it: paragraph codes, footnotes,
// attributes, characters and returns. Each output format is one writer behind
// this interface and owns its bytes; the conversion names no format.
#pragma once

#include <cstdint>
#include <string_view>

enum class Numbering : std::uint8_t { Automatic, Fixed };

// Attributes that the outline switches on and off itself; the conversion
// keeps underline codes strictly alternating before they arrive here.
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

class DocumentWriter {
 public:
  virtual ~DocumentWriter() = default;

  // Once, when the conversion begins, before any other call: from now on a
  // stop keeps what the document has gathered.
  virtual void Begin() = 0;

  // The deepest heading level (after lowering) this format can number.
  virtual int MaxLevel() const = 0;

  // Paragraph codes, in the order the conversion writes them.
  virtual void ParagraphNumber(int level, Numbering numbering) = 0;  // level >= 0
  virtual void Tab() = 0;
  virtual void Indent() = 0;
  virtual void LeftRightIndent() = 0;
  virtual void IndentEnd() = 0;
  virtual void Spacing(int lines) = 0;  // 1 single, 2 double
  virtual void CenterOn() = 0;
  virtual void CenterOff() = 0;  // after the centred line's hard return
  virtual void ProtectOn() = 0;
  virtual void ProtectOff() = 0;

  // A footnote's text arrives between these two, through the same calls as
  // main text. Footnotes do not nest.
  virtual void FootnoteOpen() = 0;
  virtual void FootnoteClose() = 0;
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
  virtual void Hyphen() = 0;      // a hyphen inside a word
  virtual void SoftHyphen() = 0;
  virtual void HardSpace() = 0;
  virtual void SignCharacter(Sign sign) = 0;
  virtual void AttributeOn(Attribute attribute) = 0;
  virtual void AttributeOff(Attribute attribute) = 0;
  virtual void Script(ScriptMark mark) = 0;
  virtual void SoftReturn() = 0;  // a line end inside a paragraph
  virtual void HardReturn() = 0;  // a paragraph's end, or an empty line

  // The conversion has found a paragraph's last line and has not converted
  // it yet: what is gathered may be given to the file. A stopped run keeps
  // what was given at these points, in a format that keeps less than all.
  virtual void ParagraphBoundary() = 0;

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
