// Settles the conversion settings from every source in priority: options,
// configuration file, questions, then the derived numbering mode.
#include "settings/settle_settings.h"

#include "host/console.h"
#include "run/program.h"
#include "run/run_context.h"
#include "settings/command_options.h"
#include "settings/config_file.h"
#include "settings/layout_questions.h"

void SettleSettings(RunContext& ctx) {
  if (ctx.params.size() > 3) ReadCommandOptions(ctx);
  ReadConfigFile(ctx);
  AskOpenQuestions(ctx);
  ConversionSettings& s = ctx.settings;
  if (!s.NumberingGiven) s.NumberingMode = s.HeadingsIndented ? 0 : 1;
  // Checked last, whichever source set the two characters.
  if (s.UnderlineOnFlag == s.UnderlineOffFlag) {
    ConsoleWriteLine(ctx.console, "Turn on and turn off underlining flags must be different");
    Abort(ctx);
  }
}
