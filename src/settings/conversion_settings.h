// Every choice that shapes a conversion, with its default and the flag that
// says whether an option or a configuration line has already fixed it.
#pragma once

#include <cstdint>
#include <string>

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
  bool languageGiven = false;
  // A configuration line named the version, which the Unix face's choice of
  // format then follows.
  bool versionInConfigFile = false;

  // The underline characters: a code page 437 byte names the character it
  // stands for (\244 is ⌠), and the Unix face takes any character written
  // in UTF-8. Each outline matches them in its own encoding.
  char32_t underlineOn = 0x2320;
  char32_t underlineOff = 0x2321;
  // Values are written in UTF-8, as in the Unix face; the DOS face reads
  // every byte as a character of code page 437.
  bool valuesInUtf8 = false;
  TitleChoice title = TitleChoice::Unsaid;
  ShortString configFileName{kNameCapacity, "zirno.cnf"};
  bool centerTitle = false;
  bool protectHeadings = false;
  std::int16_t headingSpacing = 1;
  WpVersion version = WpVersion::Wp42;
  NumberingMode numbering = NumberingMode::Automatic;
  // The document's language tag, in its usual case; the locale's language
  // unless an option or a line gives one.
  std::string language = "en";
};
