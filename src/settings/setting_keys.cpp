// Finds the setting of a key and applies a value to it, for options and for
// configuration lines alike.
#include "settings/setting_keys.h"

#include <optional>

#include "text/cp437_unicode.h"
#include "text/language_tag.h"
#include "text/utf8_sequence.h"
#include "text/whole_number.h"

namespace {

// Takes 1 or 2 and turns the digit into its number, so '2' - '0' gives 2. The callers pass one
// character, so the value "12" sets 1.
bool ApplySpacing(std::uint8_t c, std::int16_t& setting) {
  if (c != '1' && c != '2') return false;
  setting = static_cast<std::int16_t>(c - '0');
  return true;
}

// A literal character, or a backslash and a number of at most 255 whose low
// byte is taken, so that a negative number gives its two's complement.
bool ApplyUnderline(ShortString& value, ValueSource source, bool utf8, char32_t& flag) {
  if (value.Empty()) return false;
  if (value[1] != '\\') {
    const std::string_view text = value.View();
    const std::size_t length = utf8 ? Utf8CharacterLength(text) : 0;
    flag = length > 1 ? Utf8CharacterAt(text) : Cp437Character(value[1]);
    return true;
  }
  if (source == ValueSource::ConfigLine) StripTrailing(value, ' ');
  std::optional<std::int32_t> number = ParseWholeNumber(value.From(2));
  if (!number || *number > 255) return false;
  flag = Cp437Character(static_cast<std::uint8_t>(*number));
  return true;
}

// Never refused: anything but 42 or 50 warns and falls back to 4.2.
void ApplyVersion(Console& con, WpVersion& version, ShortString& value, ValueSource source) {
  if (source == ValueSource::ConfigLine) StripTrailing(value, ' ');
  // Text that is no number becomes 0, which is neither version and so ends in the warning.
  std::int32_t number = ParseWholeNumber(value.View()).value_or(0);
  if (number == 50) {
    version = WpVersion::Wp50;
    return;
  }
  if (number != 42) ConsoleWriteLine(con, "Unknown WP Version chosen; assuming 4.2");
  version = WpVersion::Wp42;
}

// A language tag in any case, written in its usual one.
bool ApplyLanguage(std::string& language, ShortString& value, ValueSource source) {
  if (source == ValueSource::ConfigLine) StripTrailing(value, ' ');
  std::string tag = CanonicalLanguageTag(value.View());
  if (tag.empty()) return false;
  language = std::move(tag);
  return true;
}

// The given flag of the key's setting; null for the title, which is given by
// being said, and for the configuration file name, which has none.
bool ConversionSettings::*GivenFlag(SettingKey key) {
  switch (key) {
    case SettingKey::HeadingsIndented: return &ConversionSettings::headingsIndentedGiven;
    case SettingKey::HeadingSpacing: return &ConversionSettings::headingSpacingGiven;
    case SettingKey::TextIndented: return &ConversionSettings::textIndentedGiven;
    case SettingKey::TextSpacing: return &ConversionSettings::textSpacingGiven;
    case SettingKey::Protect: return &ConversionSettings::protectGiven;
    case SettingKey::CenterTitle: return &ConversionSettings::centerTitleGiven;
    case SettingKey::Numbering: return &ConversionSettings::numberingGiven;
    case SettingKey::UnderlineOn: return &ConversionSettings::underlineOnGiven;
    case SettingKey::UnderlineOff: return &ConversionSettings::underlineOffGiven;
    case SettingKey::Version: return &ConversionSettings::versionGiven;
    case SettingKey::Language: return &ConversionSettings::languageGiven;
    case SettingKey::Title:
    case SettingKey::ConfigFile:
    case SettingKey::None: return nullptr;
  }
  return nullptr;
}

// The Boolean setting of a key whose value is yes or no; null for the others.
bool* YesNoSetting(ConversionSettings& s, SettingKey key) {
  switch (key) {
    case SettingKey::HeadingsIndented: return &s.headingsIndented;
    case SettingKey::TextIndented: return &s.textIndented;
    case SettingKey::Protect: return &s.protectHeadings;
    case SettingKey::CenterTitle: return &s.centerTitle;
    default: return nullptr;
  }
}

}  // namespace

bool ReadYesNo(std::uint8_t c, bool& setting) {
  if (c != 'Y' && c != 'N') return false;
  setting = c == 'Y';
  return true;
}

SettingKey FindSettingKey(std::uint8_t keyLetter, std::uint8_t subLetter) {
  switch (keyLetter) {
    case 'H':
      if (subLetter == 'I') return SettingKey::HeadingsIndented;
      if (subLetter == 'S') return SettingKey::HeadingSpacing;
      return SettingKey::None;
    case 'T':
      if (subLetter == 'I') return SettingKey::TextIndented;
      if (subLetter == 'S') return SettingKey::TextSpacing;
      return SettingKey::None;
    case 'N':
      if (subLetter == 'C') return SettingKey::CenterTitle;
      if (subLetter == 'P') return SettingKey::Numbering;
      return SettingKey::None;
    case 'P': return SettingKey::Protect;
    case 'I': return SettingKey::Title;
    case '1': return SettingKey::UnderlineOn;
    case '2': return SettingKey::UnderlineOff;
    case 'R': return SettingKey::Version;
    case 'F': return SettingKey::ConfigFile;
    case 'G': return subLetter == 'L' ? SettingKey::Language : SettingKey::None;
    default: return SettingKey::None;
  }
}

bool IsGiven(const ConversionSettings& s, SettingKey key) {
  // The title has no flag of its own; ByFirstLine counts as given here just like yes and no.
  if (key == SettingKey::Title) return s.title != TitleChoice::Unsaid;
  const auto flag = GivenFlag(key);
  return flag && s.*flag;
}

void MarkGiven(ConversionSettings& s, SettingKey key) {
  // Nothing happens for a key without a flag; the title is already marked by the value stored in
  // it.
  if (const auto flag = GivenFlag(key)) s.*flag = true;
}

bool ApplySettingValue(Console& con, ConversionSettings& s, SettingKey key, ShortString& value,
                       ValueSource source) {
  std::uint8_t c = value.Empty() ? 0 : UpperAscii(value[1]);
  switch (key) {
    case SettingKey::HeadingsIndented:
    case SettingKey::TextIndented:
    case SettingKey::Protect:
    case SettingKey::CenterTitle: return ReadYesNo(c, *YesNoSetting(s, key));
    case SettingKey::HeadingSpacing: return ApplySpacing(c, s.headingSpacing);
    case SettingKey::TextSpacing: return ApplySpacing(c, s.textSpacing);
    case SettingKey::Title:
      if (c != 'Y' && c != 'N') return false;
      s.title = c == 'Y' ? TitleChoice::Title : TitleChoice::NoTitle;
      return true;
    case SettingKey::Numbering:
      if (c != 'A' && c != 'F') return false;
      s.numbering = c == 'A' ? NumberingMode::Automatic : NumberingMode::Fixed;
      return true;
    case SettingKey::UnderlineOn: return ApplyUnderline(value, source, s.valuesInUtf8, s.underlineOn);
    case SettingKey::UnderlineOff: return ApplyUnderline(value, source, s.valuesInUtf8, s.underlineOff);
    case SettingKey::Version: ApplyVersion(con, s.version, value, source); return true;
    case SettingKey::Language: return ApplyLanguage(s.language, value, source);
    case SettingKey::ConfigFile:
    case SettingKey::None: return false;
  }
  return false;
}
