// Which setting a key letter and sub-letter select, and how a value given for
// it is checked and applied; command-line options and configuration lines share both.
#pragma once

#include <cstdint>

#include "host/console.h"
#include "settings/conversion_settings.h"
#include "text/short_string.h"

enum class SettingKey {
  None,
  HeadingsIndented,
  HeadingSpacing,
  TextIndented,
  TextSpacing,
  Protect,
  Title,
  CenterTitle,
  Numbering,
  UnderlineOn,
  UnderlineOff,
  Version,
  Language,
  ConfigFile,  // a command-line option only
};

// Both letters upper-cased; the sub-letter counts only for H, T, N and G
// (LG, the language).
SettingKey FindSettingKey(std::uint8_t keyLetter, std::uint8_t subLetter);

// Whether an option or a configuration line has fixed the key's setting, so
// that later lines and the questions leave it; the configuration file name
// is never given. The title is given once it is said either way.
bool IsGiven(const ConversionSettings& settings, SettingKey key);
void MarkGiven(ConversionSettings& settings, SettingKey key);

// c upper-cased: Y sets the setting true, N false; false for anything else.
bool ReadYesNo(std::uint8_t c, bool& setting);

// Where a value comes from: a configuration line's trailing blanks are not
// part of a number in it; an option's number must end where the option does.
enum class ValueSource { Option, ConfigLine };

// Applies the value that starts at the first character of value; false when
// the value is not acceptable, with the settings unchanged. For numbers in a
// configuration line the trailing blanks are removed from value first, so
// that a report of it shows what was read.
bool ApplySettingValue(Console& con, ConversionSettings& settings, SettingKey key, ShortString& value,
                       ValueSource source);
