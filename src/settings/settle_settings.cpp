// Settles the conversion settings from every source in priority: options,
// configuration file, questions, then the derived numbering mode.
#include "settings/settle_settings.h"

#include "host/run_end.h"
#include "settings/command_options.h"
#include "settings/config_file.h"
#include "settings/layout_questions.h"

void SettleSettings(const SettingsSources& from, ConversionSettings& s) {
  if (from.params.size() > 3) ReadCommandOptions(from.params, from.console, s);
  ReadConfigFile(from.drives, from.console, s);
  AskOpenQuestions(from.console, s);
  ApplyNumberingDefault(s);
  // Checked last, whichever source set the two characters.
  if (!UnderlineFlagsDiffer(s)) {
    ConsoleWriteLine(from.console, "Turn on and turn off underlining flags must be different");
    Abort(from.console);
  }
}

void ApplyNumberingDefault(ConversionSettings& s) {
  if (!s.numberingGiven) s.numbering = s.headingsIndented ? NumberingMode::Automatic : NumberingMode::Fixed;
}

bool UnderlineFlagsDiffer(const ConversionSettings& s) { return s.underlineOn != s.underlineOff; }
