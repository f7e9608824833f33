// Every choice that shapes a conversion, with its default and the flag that
// says whether an option or a configuration line has already fixed it.
#pragma once

#include <cstdint>

#include "text/short_string.h"

// Pairs are indexed by InFootnote: entry 0 main text, entry 1 footnotes. No
// source ever changes a footnote entry.
struct ConversionSettings {
  bool TextIndented[2] = {false, false};
  bool HeadingsIndented = false;
  std::int16_t TextSpacing[2] = {2, 1};

  bool HeadingsIndentedGiven = false;
  bool TextIndentedGiven = false;
  bool TextSpacingGiven = false;
  bool HeadingSpacingGiven = false;
  bool TitleGiven = false;
  bool UnderlineOnGiven = false;
  bool UnderlineOffGiven = false;
  bool CenterTitleGiven = false;
  bool ProtectGiven = false;
  bool NumberingGiven = false;
  bool VersionGiven = false;

  std::uint8_t UnderlineOnFlag = 0xF4;
  std::uint8_t UnderlineOffFlag = 0xF5;
  bool HasTitle = false;
  ShortString ConfigFileName{kNameCapacity, "zirno.cnf"};
  bool CenterTitle = false;
  bool ProtectHeadings[2] = {false, false};
  std::int16_t HeadingSpacing = 1;
  std::uint8_t WpVersion = 1;  // 1 = WordPerfect 4.2, 2 = WordPerfect 5.0
  bool NoTitle = false;
  std::uint8_t NumberingMode = 0;  // 0 automatic, 1 fixed paragraph numbers
};

// Deepest heading level (after lowering) accepted, indexed by WpVersion.
constexpr int kMaxLevels[3] = {0, 6, 8};
