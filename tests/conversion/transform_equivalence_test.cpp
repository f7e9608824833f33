// The one-pass transformation against the multi-pass one it replaced, over
// millions of random lines with random underline characters: both tell the
// writer the same things in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/transform.h"
#include "support/conversion_harness.h"

// Feeds the same random lines to two implementations of the line transformation and compares the
// calls they make on the document writer. Each side has its own context and recording writer;
// settings, input and console are shared. Underline state lasts from line to line, so a run is a
// sequence of 100 lines, and the logs, which grow through the run, are compared after each one.
void ReferenceTransformLine(ConversionContext& cc, const ShortString& line);
void ResetReferenceTransform();

namespace {

// Every call as a word; text joined, since the two may cut it differently.
class RecordingWriter final : public DocumentWriter {
 public:
  std::string log;
  void Begin() override {}
  int MaxLevel() const override { return 8; }
  void ParagraphNumber(int, Numbering) override { Put("number"); }
  void Tab() override { Put("tab"); }
  void Indent() override { Put("indent"); }
  void LeftRightIndent() override { Put("lr"); }
  void IndentEnd() override { Put("end"); }
  void Spacing(int) override { Put("spacing"); }
  void CenterOn() override { Put("center"); }
  void CenterOff() override { Put("/center"); }
  void ProtectOn() override { Put("protect"); }
  void ProtectOff() override { Put("/protect"); }
  void FootnoteOpen() override { Put("note"); }
  void FootnoteClose() override { Put("/note"); }
  bool FootnoteFits() const override { return true; }
  // Written without brackets, so "ab" in one call or in two leaves the same log.
  void Text(std::string_view bytes) override { log.append(bytes); }
  void Character(std::uint8_t c) override { Put("char" + std::to_string(c)); }
  void Hyphen() override { Put("hyphen"); }
  void SoftHyphen() override { Put("soft"); }
  void HardSpace() override { Put("hard"); }
  void SignCharacter(Sign s) override { Put(s == Sign::Section ? "section" : "paragraph"); }
  void AttributeOn(Attribute a) override { Put(a == Attribute::Bold ? "bold" : "under"); }
  void AttributeOff(Attribute a) override { Put(a == Attribute::Bold ? "/bold" : "/under"); }
  void Script(ScriptMark m) override { Put(m == ScriptMark::Raise ? "raise" : "lower"); }
  void SoftReturn() override { Put("SR"); }
  void HardReturn() override { Put("HR"); }
  void ParagraphBoundary() override {}
  void Finish() override {}
  void Stopped() override {}
  void Failed() override {}
  void ShowFinishNotice() override {}

 private:
  void Put(const std::string& word) { log += "<" + word + ">"; }
};

// Bytes that the rules read, often, and any byte now and then.
std::string RandomLine(std::mt19937& rng) {
  // The length counts the bytes of the literal together with its closing zero, so it has to change
  // with the literal.
  static const std::string kOften = std::string("--- @@\x01\xF6\xF7 ab\x94\x95\xF4\xF5\xFA\xFF\x15\xE8\x9D\xBE\xBF\x82\x0D\x0A", 27);
  std::uniform_int_distribution<int> length(0, 40), pick(0, 9), often(0, static_cast<int>(kOften.size()) - 1),
      any(1, 255);
  std::string line;
  for (int i = length(rng); i > 0; --i)
    line.push_back(pick(rng) < 8 ? kOften[static_cast<std::size_t>(often(rng))] : static_cast<char>(any(rng)));
  return line;
}

TEST(TransformEquivalence, OnePassTellsTheWriterWhatTheStepsDid) {
  std::mt19937 rng(2026);
  // Several pairs reuse bytes that other rules read, which shows who claims a byte first. With '-'
  // as the on character the reference keeps the hyphen of "a-b" as a hyphen, but the one in "a -
  // b" is held plain and then turns underline on.
  const std::uint8_t flags[][2] = {{0xF4, 0xF5}, {'-', '@'}, {'@', '-'}, {0x01, 0xF6}, {0x94, 0x95}, {0x95, 0x94},
                                   {' ', 'x'},   {0xFF, 0xFA}, {0x0D, 0x0A}, {0x82, 0xC3}, {0x9D, 0xBE}};
  for (int run = 0; run < 20000; ++run) {
    ConversionSettings settings;
    const auto& f = flags[run % std::size(flags)];
    settings.UnderlineOnFlag = f[0];
    settings.UnderlineOffFlag = f[1];
    Console console;
    TextInput in;
    RecordingWriter fast, slow;
    ConversionContext a{settings, in, fast, console, {}, {}, {}, {}};
    ConversionContext b{settings, in, slow, console, {}, {}, {}, {}};
    // The reference keeps its state in a static object. Without the reset, an underline left open
    // by the last run would carry over, while the other side starts with a new context.
    ResetReferenceTransform();
    std::string lines;
    for (int i = 0; i < 100; ++i) {
      const std::string line = RandomLine(rng);
      lines += Hex(line) + "\n";
      a.reader.InFootnote = b.reader.InFootnote = static_cast<std::uint8_t>(i % 7 == 3);
      TransformLine(a, ShortString(kLineCapacity, line));
      ReferenceTransformLine(b, ShortString(kLineCapacity, line));
      // Stopping at the first difference keeps the printed lines down to those that led to it.
      ASSERT_EQ(fast.log, slow.log) << "run " << run << ", flags " << int(f[0]) << " " << int(f[1]) << ", lines\n"
                                    << lines;
    }
  }
}

}  // namespace
