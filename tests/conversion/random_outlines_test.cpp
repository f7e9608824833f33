// Thousands of outlines made of random pieces, with random settings: every
// run ends with DONE or with one of the stops, and every finished document is
// a well-formed sequence of WordPerfect codes.
#include <gtest/gtest.h>

#include <random>

#include "support/conversion_harness.h"
#include "support/document_structure.h"

namespace {

const char* const kPieces[] = {
    "word ", "Word. ", "well-known ", "a - b ", "--", "-", "@-", "\x01", "\xF4", "\xF5", "\x9D", "\x9C",
    "\xBE", "\xBF", "\xE8", "\xE3", "\xF6", "\xF7", "\xFA", "\x15", "\x14", "\x82", "\xC3", "\xA0", "\xE2",
    "\xFF", "\x94", "\x95", "@**", "\\", "@** note\\ ", "\t", "  ", "@", "\x0E", "\x80"};

const char* const kLineStarts[] = {"", "", "", "", " ", "     ", "@L2", "@R", "@E", "@S1", "@S2", "@S3", "@x"};

std::string RandomLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  const int k = kind(rng);
  if (k == 0) return "";
  if (k == 1) return ".HEAD " + std::to_string(std::uniform_int_distribution<int>(0, 9)(rng)) + "  Heading";
  std::string line = kLineStarts[std::uniform_int_distribution<size_t>(0, std::size(kLineStarts) - 1)(rng)];
  const int pieces = std::uniform_int_distribution<int>(0, k == 9 ? 120 : 12)(rng);
  for (int i = 0; i < pieces; ++i) line += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng)];
  return line;
}

void RandomSettings(std::mt19937& rng, ConversionSettings& s) {
  auto flip = [&] { return std::uniform_int_distribution<int>(0, 1)(rng) == 1; };
  const std::uint8_t unders[][2] = {{0xF4, 0xF5}, {0xC3, 0xC4}, {'-', '@'}, {0x01, 0x0E}, {0x82, 'x'}};
  const auto& u = unders[std::uniform_int_distribution<int>(0, 4)(rng)];
  s.UnderlineOnFlag = u[0];
  s.UnderlineOffFlag = u[1];
  s.Version = flip() ? WpVersion::Wp50 : WpVersion::Wp42;
  s.Title = flip() ? TitleChoice::Title : flip() ? TitleChoice::NoTitle : TitleChoice::Unsaid;
  s.CenterTitle = flip();
  s.HeadingsIndented = flip();
  s.TextIndented[0] = flip();
  s.ProtectHeadings[0] = flip();
  s.TextSpacing[0] = flip() ? 2 : 1;
  s.HeadingSpacing = flip() ? 2 : 1;
  s.Numbering = flip() ? NumberingMode::Fixed : NumberingMode::Automatic;
}

TEST(RandomOutlines, EndNormallyOrStopAndWriteWellFormedDocuments) {
  std::mt19937 rng(20261222);
  int finished = 0;
  for (int run = 0; run < 3000; ++run) {
    std::string in = ".HEAD 1  First heading\r\n";
    const int lines = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < lines; ++i) in += RandomLine(rng) + (i % 7 == 3 ? "\n" : "\r\n");
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    ConversionResult r = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << "run " << run << ": " << r.console;
    if (r.exitCode != 0) continue;
    ++finished;
    const std::string problem = chosen.Version == WpVersion::Wp50 ? CheckWp5Body(r.document.substr(66)) : CheckWp42Body(r.document);
    ASSERT_EQ(problem, "") << "run " << run << " (" << (chosen.Version == WpVersion::Wp50 ? "5.0" : "4.2") << ") of\n"
                           << Hex(in) << "\ngives\n" << Hex(r.document);
  }
  EXPECT_GT(finished, 1000);
}

// The pieces without the tab byte, which 4.2 writes as its own tab code.
std::string RandomLineWithoutTabs(std::mt19937& rng) {
  std::string line = RandomLine(rng);
  for (char& c : line)
    if (c == '\t') c = ' ';
  return line;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + "\n";
  return out;
}

// One outline gives the same paragraphs, footnotes and paragraph codes in
// both versions; they differ only in how each writes them.
TEST(RandomOutlines, BothVersionsHaveTheSameParagraphStructure) {
  std::mt19937 rng(20261223);
  int compared = 0;
  for (int run = 0; run < 3000; ++run) {
    std::string in = ".HEAD 1  First heading\r\n";
    const int lines = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < lines; ++i) in += RandomLineWithoutTabs(rng) + "\r\n";
    ConversionSettings chosen;
    RandomSettings(rng, chosen);
    chosen.Version = WpVersion::Wp42;
    ConversionResult wp42 = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    chosen.Version = WpVersion::Wp50;
    ConversionResult wp5 = ConvertInMemory(in, [&](ConversionSettings& s) { s = chosen; });
    // 4.2 numbers six levels, 5.0 eight: only outlines both take compare.
    if (wp42.exitCode != 0 || wp5.exitCode != 0) continue;
    ++compared;
    ASSERT_EQ(Joined(ParagraphStructure42(wp42.document)), Joined(ParagraphStructure5(wp5.document.substr(66))))
        << "run " << run << " of\n" << Hex(in);
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
