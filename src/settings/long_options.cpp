// The long options' table: a name, the key of its DOS option, and each value
// with the DOS value it stands for.
#include "settings/long_options.h"

#include "host/console.h"
#include "settings/setting_keys.h"
#include "text/ascii_case.h"
#include "text/short_string.h"
#include "text/utf8_sequence.h"

namespace {

constexpr std::string_view kNoPrefix = "no-";

struct FlagOption {
  std::string_view name;
  SettingKey key;
};

constexpr FlagOption kFlags[] = {
    {"center-title", SettingKey::CenterTitle},
    {"indent-headings", SettingKey::HeadingsIndented},
    {"indent-text", SettingKey::TextIndented},
    {"protect-headings", SettingKey::Protect},
};

struct ChoiceValue {
  std::string_view value;
  std::string_view dosValue;
};

struct ChoiceOption {
  std::string_view name;
  SettingKey key;
  ChoiceValue values[2];
  std::string_view valuesText;  // for the message about a bad value
};

// --title=auto has no DOS value: it says what the DOS face leaves to its
// question, the title decided by the first line.
constexpr std::string_view kTitleByFirstLine = "auto";

const ChoiceOption kChoices[] = {
    {"title", SettingKey::Title, {{"yes", "Y"}, {"no", "N"}}, "auto, yes or no"},
    {"text-spacing", SettingKey::TextSpacing, {{"1", "1"}, {"2", "2"}}, "1 or 2"},
    {"heading-spacing", SettingKey::HeadingSpacing, {{"1", "1"}, {"2", "2"}}, "1 or 2"},
    {"numbering", SettingKey::Numbering, {{"auto", "A"}, {"fixed", "F"}}, "auto or fixed"},
};

constexpr std::string_view kUnderline = "underline";
constexpr std::string_view kLanguage = "lang";

const FlagOption* FindFlag(std::string_view name) {
  if (name.substr(0, kNoPrefix.size()) == kNoPrefix) name.remove_prefix(kNoPrefix.size());
  for (const FlagOption& f : kFlags)
    if (f.name == name) return &f;
  return nullptr;
}

const ChoiceOption* FindChoice(std::string_view name) {
  for (const ChoiceOption& c : kChoices)
    if (c.name == name) return &c;
  return nullptr;
}

// Through the DOS options' own reader of values, so that both faces set a
// setting alike. Nothing here can reach the version's warning.
bool ApplyDosValue(ConversionSettings& s, SettingKey key, std::string_view dosValue) {
  Console quiet;
  ShortString value{kLineCapacity, dosValue};
  if (!ApplySettingValue(quiet, s, key, value, ValueSource::Option)) return false;
  MarkGiven(s, key);
  return true;
}

// The bytes of one character of a value: a UTF-8 character, or one byte.
std::size_t CharacterLength(std::string_view v) { return std::max<std::size_t>(1, Utf8CharacterLength(v)); }

// "ON,OFF": each a character in UTF-8, or a backslash and a number. A
// character keeps its case, as in the configuration file.
bool ApplyUnderline(std::string_view value, ConversionSettings& s) {
  const std::size_t comma = value.substr(0, 1) == "\\" ? value.find(',') : CharacterLength(value);
  if (comma == std::string_view::npos || comma >= value.size() || value[comma] != ',') return false;
  const std::string_view on = value.substr(0, comma);
  const std::string_view off = value.substr(comma + 1);
  const auto single = [](std::string_view v) {
    return (!v.empty() && v.size() == CharacterLength(v)) || (v.size() > 1 && v[0] == '\\');
  };
  if (!single(on) || !single(off)) return false;
  ConversionSettings trial = s;
  if (!ApplyDosValue(trial, SettingKey::UnderlineOn, on) || !ApplyDosValue(trial, SettingKey::UnderlineOff, off))
    return false;
  s = trial;
  return true;
}

bool ApplyChoice(const ChoiceOption& c, std::string_view value, ConversionSettings& s, std::string& error) {
  const std::string word = LowerAsciiWord(value);
  if (c.key == SettingKey::Title && word == kTitleByFirstLine) {
    s.title = TitleChoice::ByFirstLine;
    return true;
  }
  for (const ChoiceValue& v : c.values)
    if (v.value == word) return ApplyDosValue(s, c.key, v.dosValue);
  error = "--" + std::string(c.name) + " takes " + std::string(c.valuesText) + ", not '" + std::string(value) + "'";
  return false;
}

}  // namespace

std::vector<std::string> SettingOptionNames() {
  std::vector<std::string> names;
  for (const FlagOption& f : kFlags) {
    names.emplace_back(f.name);
    names.push_back(std::string(kNoPrefix) + std::string(f.name));
  }
  for (const ChoiceOption& c : kChoices) names.emplace_back(c.name);
  names.emplace_back(kUnderline);
  names.emplace_back(kLanguage);
  return names;
}

SettingOptionKind FindSettingOption(std::string_view name) {
  if (FindFlag(name)) return SettingOptionKind::Flag;
  if (FindChoice(name) || name == kUnderline || name == kLanguage) return SettingOptionKind::Valued;
  return SettingOptionKind::None;
}

bool ApplySettingOption(std::string_view name, std::string_view value, ConversionSettings& s, std::string& error) {
  if (const FlagOption* f = FindFlag(name)) {
    const bool off = name.substr(0, kNoPrefix.size()) == kNoPrefix;
    return ApplyDosValue(s, f->key, off ? "N" : "Y");
  }
  if (const ChoiceOption* c = FindChoice(name)) return ApplyChoice(*c, value, s, error);
  if (name == kLanguage) {
    if (ApplyDosValue(s, SettingKey::Language, value)) return true;
    error = "--lang takes a language tag such as en, de-CH or sr-Latn, not '" + std::string(value) + "'";
    return false;
  }
  if (name == kUnderline && ApplyUnderline(value, s)) return true;
  error = "--underline takes ON,OFF: two characters, or \\ and a number for either, not '" + std::string(value) + "'";
  return false;
}
