// Asks the open layout questions and sets the settings from the answers; a
// yes is Y or y, any other answer AskYesNo gives is a no.
#include "settings/layout_questions.h"

#include <string>

#include "host/console.h"
#include "run/dialogue.h"
#include "run/run_context.h"

namespace {

bool AnsweredYes(RunContext& ctx) {
  char key = AskYesNo(ctx);
  return key == 'Y' || key == 'y';
}

}  // namespace

void AskOpenQuestions(RunContext& ctx) {
  ConversionSettings& s = ctx.settings;
  if (!s.TitleGiven) AskTitle(ctx);
  if (s.HasTitle && !s.CenterTitleGiven) AskCenterTitle(ctx);
  if (!s.HeadingsIndentedGiven) AskHeadingsIndented(ctx);
  if (!s.TextIndentedGiven && s.HeadingsIndented) AskTextIndented(ctx);
  if (!s.TextSpacingGiven) AskSpacing(ctx, "TEXT", s.TextSpacing[0]);
  // The bell in the label sounds as the headings question appears.
  if (s.TextSpacing[0] == 2 && !s.HeadingSpacingGiven) AskSpacing(ctx, "\aHEADINGS", s.HeadingSpacing);
}

void AskTitle(RunContext& ctx) {
  ConsoleClearWindow(ctx.console);
  ConsoleWriteLine(ctx.console, "Does your outline begin with a \"title\" rather");
  ConsoleWriteLine(ctx.console, "than an outline heading?");
  if (AnsweredYes(ctx)) ctx.settings.HasTitle = true;
  else ctx.settings.NoTitle = true;
}

void AskCenterTitle(RunContext& ctx) {
  ConsoleClearWindow(ctx.console);
  ConsoleWriteLine(ctx.console, "Center title up to first blank line?");
  if (AnsweredYes(ctx)) ctx.settings.CenterTitle = true;
}

void AskHeadingsIndented(RunContext& ctx) {
  ConsoleClearWindow(ctx.console);
  ConsoleWriteLine(ctx.console);
  ConsoleWriteLine(ctx.console, "Do you want your outline headings indented?");
  if (AnsweredYes(ctx)) ctx.settings.HeadingsIndented = true;
}

void AskTextIndented(RunContext& ctx) {
  ConsoleClearWindow(ctx.console);
  ConsoleWriteLine(ctx.console);
  ConsoleWriteLine(ctx.console, "Do you want text indented to level of indented headings?");
  if (AnsweredYes(ctx)) ctx.settings.TextIndented[0] = true;
}

void AskSpacing(RunContext& ctx, std::string_view label, std::int16_t& setting) {
  Console& con = ctx.console;
  ConsoleClearWindow(con);
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "Do you want your " + std::string(label) + " single or double spaced?");
  ConsoleWriteLine(con, "choose 1 for single, 2 for double.");
  for (;;) {
    ConsoleWrite(con, "Enter number of choice:");
    const char typed = static_cast<char>(ConsoleReadKey(con));
    ConsoleWriteLine(con, std::string_view(&typed, 1));
    const std::uint8_t key = UpperChar(static_cast<std::uint8_t>(typed));
    if (key == 'S' || key == '1') {
      setting = 1;
      return;
    }
    if (key == 'D' || key == '2') {
      setting = 2;
      return;
    }
  }
}
