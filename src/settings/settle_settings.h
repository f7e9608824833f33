// Brings options, configuration file and layout questions together, in that
// priority, before a conversion reads its first line.
#pragma once

#include <string>
#include <vector>

#include "host/console.h"
#include "host/drives.h"
#include "settings/conversion_settings.h"

// Where settings come from: the command line's parameters (options from the
// fourth on), the drives the configuration file is found on, the console
// that asks the questions and shows the warnings.
struct SettingsSources {
  const std::vector<std::string>& params;
  const Drives& drives;
  Console& console;
};

// Returns with the settings final, or ends the run.
void SettleSettings(const SettingsSources& from, ConversionSettings& settings);

// What both faces settle last. Unless an option or a line fixed it, indented
// headings get automatic paragraph numbers and the others fixed ones.
void ApplyNumberingDefault(ConversionSettings& settings);
// Unless an option or a line gave it, the language is the locale's: the
// first of LC_ALL, LC_MESSAGES and LANG that is set, else the default.
void ApplyLanguageDefault(ConversionSettings& settings);
// Equal underline characters could never be told apart in the outline.
bool UnderlineFlagsDiffer(const ConversionSettings& settings);
