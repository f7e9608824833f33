// The Unix face's long options for the settings of the DOS options: each
// sets what its DOS option sets, through the same key and value, and marks it
// given, so that the configuration file leaves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/conversion_settings.h"

enum class SettingOptionKind {
  None,    // no setting has that name
  Flag,    // --name sets it on, --no-name off
  Valued,  // --name VALUE or --name=VALUE
};

// Every name FindSettingOption knows, "no-" forms included.
std::vector<std::string> SettingOptionNames();
// The kind of the option named (without its leading "--").
SettingOptionKind FindSettingOption(std::string_view name);
// Applies the option named; for a flag, value is ignored. On a value the
// option does not take, returns false with the reason in error.
bool ApplySettingOption(std::string_view name, std::string_view value, ConversionSettings& settings,
                        std::string& error);
