// The questions on the screen for the layout that neither the options nor the
// configuration file fixed, each on a freshly cleared window.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/console.h"
#include "settings/conversion_settings.h"

// Asks each question while its setting is open and its condition holds, in
// order: title, centred title, headings indented, text indented, text
// spacing, headings spacing.
void AskOpenQuestions(Console& con, ConversionSettings& settings);

void AskTitle(Console& con, ConversionSettings& settings);
void AskCenterTitle(Console& con, ConversionSettings& settings);
void AskHeadingsIndented(Console& con, ConversionSettings& settings);
void AskTextIndented(Console& con, ConversionSettings& settings);
// Sets setting to 1 (S or 1) or 2 (D or 2), in either case.
void AskSpacing(Console& con, std::string_view label, std::int16_t& setting);
