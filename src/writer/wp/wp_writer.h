// What both WordPerfect versions do alike: the outline's events placed as
// the codes of a paragraph (tabs, a number, indents, their end, block
// protection, centring and spacing), the codes that carry no value (from the
// version's own table), plain text and transliterated characters, and the blocks a paragraph's end, the
// normal end, a stop and a failure leave in the file. The codes that carry
// a value stay with each version's writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"
#include "writer/wp/wp_fixed_codes.h"

// What the codes of a flow's open paragraph still owe at its end.
struct WpFlowPlacement {
  // Its text is indented to its heading: the indent's end follows it.
  bool textIndented = false;
  // Its block indent's codes began it ("@L0" wrote none): an indent end is
  // owed, also after a heading's end, which leaves it owed.
  bool indentPending = false;
};

struct WpPlacement {
  WpFlowPlacement mainText;
  WpFlowPlacement footnote;
  bool inFootnote = false;
  // Block protection was switched on for the open heading: only then does
  // its end switch it off, so that protect codes always come in pairs.
  bool protectionOpen = false;
  WpFlowPlacement& Current() { return inFootnote ? footnote : mainText; }
};

class WpWriter : public DocumentWriter {
 public:
  WpWriter(ByteFile& file, Console& console, const WpFixedCodes& codes) : console_(console), codes_(codes) {
    out_.file = &file;
  }

  void HeadingBegin(const HeadingStart& heading) override;
  void HeadingEnd() override;
  void ParagraphBegin(const ParagraphLook& look) override;
  void ParagraphEnd() override;
  void CentredLineBegin() override { Put(codes_.centerOn); }
  void CentredLineEnd() override { Put(codes_.centerOff); }
  void LineSpacing(int lines) override { Spacing(lines); }
  void FootnoteBegin() override;
  void FootnoteEnd() override;

  void Text(std::string_view bytes) override {
    Append(out_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  void Hyphen() override { Put(codes_.hyphen); }
  void SoftHyphen() override { Put(codes_.softHyphen); }
  void HardSpace() override { Put(codes_.hardSpace); }
  void AttributeOn(Attribute attribute) override {
    Put(attribute == Attribute::Underline ? codes_.underlineOn : codes_.boldOn);
  }
  void AttributeOff(Attribute attribute) override {
    Put(attribute == Attribute::Underline ? codes_.underlineOff : codes_.boldOff);
  }
  void LineBreak() override { Put(codes_.softReturn); }
  void ParagraphBreak() override { Put(codes_.hardReturn); }
  void PageBreak() override { Put(codes_.hardPage); }

  void KeepPoint() override { FlushAtParagraphEnd(out_); }
  void Finish() override;
  void Stopped() override { WriteGiven(out_); }
  void Failed() override;
  bool CutShortOpens() const override { return true; }

 protected:
  // The version's codes that carry a value.
  virtual void ParagraphNumber(int level, Numbering numbering) = 0;
  virtual void Spacing(int lines) = 0;
  virtual void FootnoteOpen() = 0;
  virtual void FootnoteClose() = 0;

  // Both versions mark a fixed paragraph number by the high bit of its level.
  static std::uint8_t NumberLevelByte(int level, Numbering numbering) {
    return static_cast<std::uint8_t>(level + (numbering == Numbering::Fixed ? 0x80 : 0));
  }

  // A character neither version has a code for: its transliteration as
  // plain text, else "?".
  void WriteTransliteration(char32_t c);
  void Put(const WpCode& code) { AppendShort(out_, code.bytes, code.size); }
  // A code of the version's table with the byte at field set to value.
  template <std::size_t N>
  void PutWithField(std::array<std::uint8_t, N> code, int field, std::uint8_t value) {
    code[static_cast<std::size_t>(field)] = value;
    Append(out_, code);
  }

  OutputBuffer out_;
  Console& console_;

 private:
  void Tabs(int n);

  const WpFixedCodes& codes_;
  WpPlacement placement_;
};
