// Options from the fourth command-line parameter on: each fixes one setting
// and marks it given, or names the configuration file.
#pragma once

#include <string>
#include <vector>

#include "host/console.h"
#include "settings/conversion_settings.h"
#include "text/short_string.h"

// Reads params[3..] in order; a later option for a setting wins. The first
// bad parameter ends the run, after the options before it have been applied.
void ReadCommandOptions(const std::vector<std::string>& params, Console& con, ConversionSettings& settings);
