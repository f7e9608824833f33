// What both WordPerfect versions do alike: the output buffer and the console
// they write through, plain text, the codes that carry no value (from the
// version's own table), and the blocks a paragraph's end, the normal end, a
// stop and a failure leave in the file. The codes that carry a value stay
// with each version's writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"
#include "writer/wp/wp_fixed_codes.h"

class WpWriter : public DocumentWriter {
 public:
  WpWriter(ByteFile& file, Console& console, const WpFixedCodes& codes) : console_(console), codes_(codes) {
    out_.file = &file;
  }

  void Tab() override { Put(codes_.tab); }
  void Indent() override { Put(codes_.indent); }
  void LeftRightIndent() override { Put(codes_.leftRightIndent); }
  void IndentEnd() override { Put(codes_.indentEnd); }
  void CenterOn() override { Put(codes_.centerOn); }
  void CenterOff() override { Put(codes_.centerOff); }
  void ProtectOn() override { Put(codes_.protectOn); }
  void ProtectOff() override { Put(codes_.protectOff); }
  void Hyphen() override { Put(codes_.hyphen); }
  void SoftHyphen() override { Put(codes_.softHyphen); }
  void HardSpace() override { Put(codes_.hardSpace); }
  void AttributeOn(Attribute attribute) override {
    Put(attribute == Attribute::Underline ? codes_.underlineOn : codes_.boldOn);
  }
  void AttributeOff(Attribute attribute) override {
    Put(attribute == Attribute::Underline ? codes_.underlineOff : codes_.boldOff);
  }
  void SoftReturn() override { Put(codes_.softReturn); }
  void HardReturn() override { Put(codes_.hardReturn); }

  void Text(std::string_view bytes) override {
    Append(out_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  void ParagraphBoundary() override { FlushAtParagraphEnd(out_); }
  void Finish() override { WritePending(out_); }
  void Stopped() override { WriteGiven(out_); }
  void Failed() override;
  bool CutShortOpens() const override { return true; }

 protected:
  // Both versions mark a fixed paragraph number by the high bit of its level.
  static std::uint8_t NumberLevelByte(int level, Numbering numbering) {
    return static_cast<std::uint8_t>(level + (numbering == Numbering::Fixed ? 0x80 : 0));
  }

  void Put(WpCode code) { Append(out_, code.data(), code.size()); }
  // A code of the version's table with the byte at field set to value.
  template <std::size_t N>
  void PutWithField(std::array<std::uint8_t, N> code, int field, std::uint8_t value) {
    code[static_cast<std::size_t>(field)] = value;
    Append(out_, code);
  }

  OutputBuffer out_;
  Console& console_;

 private:
  const WpFixedCodes& codes_;
};
