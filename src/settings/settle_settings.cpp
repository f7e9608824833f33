// Settles the conversion settings from every source in priority: options,
// configuration file, questions, then the derived numbering mode and the
// locale's language.
#include "settings/settle_settings.h"

#include "host/run_end.h"
#include "host/unix_files.h"
#include "settings/command_options.h"
#include "settings/config_file.h"
#include "settings/layout_questions.h"
#include "text/language_tag.h"

void SettleSettings(const SettingsSources& from, ConversionSettings& s) {
  if (from.params.size() > 3) ReadCommandOptions(from.params, from.console, s);
  ReadConfigFile(from.drives, from.console, s);
  AskOpenQuestions(from.console, s);
  ApplyNumberingDefault(s);
  ApplyLanguageDefault(s);
  // Checked last, whichever source set the two characters.
  if (!UnderlineFlagsDiffer(s)) {
    ConsoleWriteLine(from.console, "Turn on and turn off underlining flags must be different");
    Abort(from.console);
  }
}

void ApplyNumberingDefault(ConversionSettings& s) {
  if (!s.numberingGiven) s.numbering = s.headingsIndented ? NumberingMode::Automatic : NumberingMode::Fixed;
}

// The first of the variables that is set names the locale, as for the
// messages of any program; one that names no language gives the default.
void ApplyLanguageDefault(ConversionSettings& s) {
  if (s.languageGiven) return;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = EnvironmentValue(variable);
    if (value.empty()) continue;
    const std::string tag = LocaleLanguageTag(value);
    s.language = tag.empty() ? std::string(kDefaultLanguage) : tag;
    return;
  }
  s.language = kDefaultLanguage;
}

bool UnderlineFlagsDiffer(const ConversionSettings& s) { return s.underlineOn != s.underlineOff; }
