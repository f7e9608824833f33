// The menu, the one-digit choice and the name prompts.
#include "run/dialogue.h"

#include "host/drives.h"
#include "run/run_context.h"

// ShowMenu repeats the question until the run mode is 1 or 2, then has AskFileNames store both
// names in the context. AskNumber judges a line by its first character alone: "12" counts as 1,
// while an empty line or a leading space brings the message and the question again.
std::int16_t AskNumber(RunContext& ctx) {
  for (;;) {
    ConsoleWrite(ctx.console, "\aEnter number of choice, then carriage return:");
    std::string typed = ConsoleReadLine(ctx.console);
    if (!typed.empty() && typed[0] >= '0' && typed[0] <= '9') return static_cast<std::int16_t>(typed[0] - '0');
    ConsoleWriteLine(ctx.console, "You must enter a number.");
  }
}

void ShowMenu(RunContext& ctx) {
  ConsoleWriteLine(ctx.console, "     MENU");
  ConsoleWriteLine(ctx.console, "1: STRUCTURED FILE INPUT, WORDPERFECT OUTPUT");
  ConsoleWriteLine(ctx.console, "2: CHANGE PCO UNDERLINE CODES");
  ConsoleWriteLine(ctx.console);
  // A 7 passes AskNumber but is asked again here, without a message.
  do {
    ctx.runMode = AskNumber(ctx);
  } while (ctx.runMode != 1 && ctx.runMode != 2);
  ConsoleClearWindow(ctx.console);
  AskFileNames(ctx);
}

void AskFileNames(RunContext& ctx) {
  ConsoleWrite(ctx.console, "Enter input  filename -->");
  // OutlineName splits only at backslashes and colons, so slashes are turned before the name is
  // stored.
  ctx.inputName.Assign(SlashesToBackslashes(ConsoleReadLine(ctx.console)));
  ConsoleWrite(ctx.console, "Enter output filename -->");
  ctx.outputName.Assign(SlashesToBackslashes(ConsoleReadLine(ctx.console)));
}
