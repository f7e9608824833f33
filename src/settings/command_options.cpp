// Reads the option parameters into the conversion settings: switch character,
// sub-letter, key letter, separator, then the value from position 5 on.
#include "settings/command_options.h"

#include <algorithm>
#include <string>

#include "host/drives.h"
#include "host/run_end.h"
#include "settings/setting_keys.h"

namespace {

constexpr int kSubLetter = 2;
constexpr int kKeyLetter = 3;
constexpr int kValueColumn = 5;

// The version option reads two characters, so that "R=500" means 50.
constexpr int kVersionDigits = 2;

// The parameter as upper-cased, then the orderly stop.
[[noreturn]] void ReportBadParameter(Console& con, const ShortString& param) {
  ConsoleWriteLine(con, "\aError in command line. Bad parameter is " + param.Str());
  Abort(con);
}

void TakeOption(Console& con, ConversionSettings& s, const ShortString& param) {
  if (param.Len() < kKeyLetter) ReportBadParameter(con, param);
  SettingKey key = FindSettingKey(param[kKeyLetter], param[kSubLetter]);
  ShortString value{kLineCapacity, param.View().substr(std::min(param.Len(), kValueColumn - 1))};
  if (key == SettingKey::ConfigFile) {
    s.configFileName.Assign(SlashesToBackslashes(value.View()));
    return;
  }
  if (key == SettingKey::Version) value.SetLength(std::min(value.Len(), kVersionDigits));
  if (key == SettingKey::None || !ApplySettingValue(con, s, key, value, ValueSource::Option)) ReportBadParameter(con, param);
  MarkGiven(s, key);
}

}  // namespace

void ReadCommandOptions(const std::vector<std::string>& params, Console& con, ConversionSettings& settings) {
  for (std::size_t i = 3; i < params.size(); ++i) {
    ShortString param{kLineCapacity, params[i]};
    UpperString(param);
    TakeOption(con, settings, param);
  }
}
