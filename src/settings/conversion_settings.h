// Every choice that shapes a conversion, with its default and the flag that
// says whether an option or a configuration line has already fixed it.
#pragma once

#include <cstdint>

#include "text/short_string.h"

enum class WpVersion : std::uint8_t { Wp42, Wp50 };
enum class NumberingMode : std::uint8_t { Automatic, Fixed };
// Whether the outline begins with a title: said by an option, a
// configuration line or the answer to the question, or not said yet.
// ByFirstLine is said too, by --title=auto: a title when the first line is
// of level 0, as the conversion decides while nothing is said.
enum class TitleChoice : std::uint8_t { Unsaid, Title, NoTitle, ByFirstLine };

// Main text's layout: a footnote's follows from it (see LayoutOf).
struct ConversionSettings {
  bool TextIndented = false;
  bool HeadingsIndented = false;
  std::int16_t TextSpacing = 2;

  bool HeadingsIndentedGiven = false;
  bool TextIndentedGiven = false;
  bool TextSpacingGiven = false;
  bool HeadingSpacingGiven = false;
  bool UnderlineOnGiven = false;
  bool UnderlineOffGiven = false;
  bool CenterTitleGiven = false;
  bool ProtectGiven = false;
  bool NumberingGiven = false;
  bool VersionGiven = false;
  // A configuration line named the version, which the Unix face's choice of
  // format then follows.
  bool VersionInConfigFile = false;

  std::uint8_t UnderlineOnFlag = 0xF4;
  std::uint8_t UnderlineOffFlag = 0xF5;
  TitleChoice Title = TitleChoice::Unsaid;
  ShortString ConfigFileName{kNameCapacity, "zirno.cnf"};
  bool CenterTitle = false;
  bool ProtectHeadings = false;
  std::int16_t HeadingSpacing = 1;
  WpVersion Version = WpVersion::Wp42;
  NumberingMode Numbering = NumberingMode::Automatic;
};
