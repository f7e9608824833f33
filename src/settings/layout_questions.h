// The questions on the screen for the layout that neither the options nor the
// configuration file fixed, each on a freshly cleared window.
#pragma once

#include <cstdint>
#include <string_view>

struct RunContext;

// Asks each question while its setting is open and its condition holds, in
// order: title, centred title, headings indented, text indented, text
// spacing, headings spacing.
void AskOpenQuestions(RunContext& ctx);

void AskTitle(RunContext& ctx);
void AskCenterTitle(RunContext& ctx);
void AskHeadingsIndented(RunContext& ctx);
void AskTextIndented(RunContext& ctx);
// Sets setting to 1 (S or 1) or 2 (D or 2), in either case.
void AskSpacing(RunContext& ctx, std::string_view label, std::int16_t& setting);
