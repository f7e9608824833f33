// What both WordPerfect versions do alike: the output buffer and the console
// they write through, plain text and transliterated characters, and the blocks a paragraph's end, the
// normal end, a stop and a failure leave in the file. Each version's codes
// stay with its own writer.
#pragma once

#include "host/console.h"
#include "host/files.h"
#include "writer/document_writer.h"
#include "writer/output_buffer.h"

class WpWriter : public DocumentWriter {
 public:
  WpWriter(ByteFile& file, Console& console) : console_(console) { out_.file = &file; }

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

  // A character neither version has a code for: its transliteration as
  // plain text, else "?".
  void WriteTransliteration(char32_t c);

  OutputBuffer out_;
  Console& console_;
};
