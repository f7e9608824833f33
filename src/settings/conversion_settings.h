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
  bool textIndented = false;
  bool headingsIndented = false;
  std::int16_t textSpacing = 2;

  bool headingsIndentedGiven = false;
  bool textIndentedGiven = false;
  bool textSpacingGiven = false;
  bool headingSpacingGiven = false;
  bool underlineOnGiven = false;
  bool underlineOffGiven = false;
  bool centerTitleGiven = false;
  bool protectGiven = false;
  bool numberingGiven = false;
  bool versionGiven = false;
  // A configuration line named the version, which the Unix face's choice of
  // format then follows.
  bool versionInConfigFile = false;

  std::uint8_t underlineOnFlag = 0xF4;
  std::uint8_t underlineOffFlag = 0xF5;
  TitleChoice title = TitleChoice::Unsaid;
  ShortString configFileName{kNameCapacity, "zirno.cnf"};
  bool centerTitle = false;
  bool protectHeadings = false;
  std::int16_t headingSpacing = 1;
  WpVersion version = WpVersion::Wp42;
  NumberingMode numbering = NumberingMode::Automatic;
};
