// Reads the option parameters into the conversion settings: switch character,
// sub-letter, key letter, separator, then the value from position 5 on.
#include "settings/command_options.h"

#include <algorithm>
#include <string>

#include "host/console.h"
#include "host/drives.h"
#include "run/program.h"
#include "run/run_context.h"
#include "settings/setting_keys.h"

namespace {

constexpr int kSubLetter = 2;
constexpr int kKeyLetter = 3;
constexpr int kValueColumn = 5;

// The version option reads two characters, so that "R=500" means 50.
constexpr int kVersionDigits = 2;

void TakeOption(RunContext& ctx, const ShortString& param) {
  if (param.Len() < kKeyLetter) ReportBadParameter(ctx, param);
  SettingKey key = FindSettingKey(param[kKeyLetter], param[kSubLetter]);
  ShortString value{kLineCapacity, param.View().substr(std::min(param.Len(), kValueColumn - 1))};
  if (key == SettingKey::ConfigFile) {
    ctx.settings.ConfigFileName.Assign(SlashesToBackslashes(value.View()));
    return;
  }
  if (key == SettingKey::Version) value.SetLength(std::min(value.Len(), kVersionDigits));
  if (bool* yesNo = YesNoSetting(ctx.settings, key)) TakeYesNoOption(ctx, *yesNo, param);
  else if (key == SettingKey::None || !ApplySettingValue(ctx, key, value, ValueSource::Option)) ReportBadParameter(ctx, param);
  *GivenFlag(ctx.settings, key) = true;
}

}  // namespace

void ReadCommandOptions(RunContext& ctx) {
  for (std::size_t i = 3; i < ctx.params.size(); ++i) {
    ShortString param{kLineCapacity, ctx.params[i]};
    UpperString(param);
    TakeOption(ctx, param);
  }
}

void TakeYesNoOption(RunContext& ctx, bool& setting, const ShortString& param) {
  std::uint8_t c = param.Len() >= kValueColumn ? param[kValueColumn] : 0;
  if (!ReadYesNo(c, setting)) ReportBadParameter(ctx, param);
}

void ReportBadParameter(RunContext& ctx, const ShortString& param) {
  ConsoleWriteLine(ctx.console, "\aError in command line. Bad parameter is " + param.Str());
  Abort(ctx);
}
