// Asks the open layout questions and sets the settings from the answers.
#include "settings/layout_questions.h"

#include <string>

namespace {

// " Answer Y,N : " until one of Y, y, N or n is typed.
bool AnsweredYes(Console& con) {
  for (;;) {
    ConsoleWrite(con, " Answer Y,N : ");
    char key = static_cast<char>(ConsoleReadKey(con));
    // The key is shown before it is judged, so a refused one appears too, and the prompt repeats
    // on the next line.
    ConsoleWrite(con, std::string_view(&key, 1));
    ConsoleWriteLine(con);
    if (key == 'y' || key == 'Y') return true;
    if (key == 'n' || key == 'N') return false;
  }
}

}  // namespace

// Later conditions read what earlier answers have just set, so the order matters: a title answered
// no skips the centring question, and headings left unindented skip the one about text. Apart from
// the title's, an answer sets no given flag, so a second call would ask those questions again.
void AskOpenQuestions(Console& con, ConversionSettings& s) {
  if (s.title == TitleChoice::Unsaid) AskTitle(con, s);
  if (s.title == TitleChoice::Title && !s.centerTitleGiven) AskCenterTitle(con, s);
  if (!s.headingsIndentedGiven) AskHeadingsIndented(con, s);
  if (!s.textIndentedGiven && s.headingsIndented) AskTextIndented(con, s);
  // The answer goes straight into textSpacing, which the next condition reads. With 1 there,
  // headings are not asked about and headingSpacing keeps its value, 1 by default.
  if (!s.textSpacingGiven) AskSpacing(con, "TEXT", s.textSpacing);
  // The bell in the label sounds as the headings question appears.
  if (s.textSpacing == 2 && !s.headingSpacingGiven) AskSpacing(con, "\aHEADINGS", s.headingSpacing);
}

void AskTitle(Console& con, ConversionSettings& s) {
  ConsoleClearWindow(con);
  ConsoleWriteLine(con, "Does your outline begin with a \"title\" rather");
  ConsoleWriteLine(con, "than an outline heading?");
  // Either answer replaces Unsaid, which is what makes IsGiven true for the title.
  s.title = AnsweredYes(con) ? TitleChoice::Title : TitleChoice::NoTitle;
}

void AskCenterTitle(Console& con, ConversionSettings& s) {
  ConsoleClearWindow(con);
  ConsoleWriteLine(con, "Center title up to first blank line?");
  // A no leaves centerTitle as it came in, false by default.
  if (AnsweredYes(con)) s.centerTitle = true;
}

void AskHeadingsIndented(Console& con, ConversionSettings& s) {
  ConsoleClearWindow(con);
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "Do you want your outline headings indented?");
  if (AnsweredYes(con)) s.headingsIndented = true;
}

void AskTextIndented(Console& con, ConversionSettings& s) {
  ConsoleClearWindow(con);
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "Do you want text indented to level of indented headings?");
  if (AnsweredYes(con)) s.textIndented = true;
}

void AskSpacing(Console& con, std::string_view label, std::int16_t& setting) {
  ConsoleClearWindow(con);
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "Do you want your " + std::string(label) + " single or double spaced?");
  ConsoleWriteLine(con, "choose 1 for single, 2 for double.");
  for (;;) {
    ConsoleWrite(con, "Enter number of choice:");
    const char typed = static_cast<char>(ConsoleReadKey(con));
    ConsoleWriteLine(con, std::string_view(&typed, 1));
    // Upper-casing lets s and d pass like S and D; digits come through unchanged.
    const std::uint8_t key = UpperAscii(static_cast<std::uint8_t>(typed));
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
