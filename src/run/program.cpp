// The program driver: start-up, the choice of mode and names, the job, and the
// one place where every end of a run arrives.
#include "run/program.h"

#include <string>

#include "conversion/driver.h"
#include "host/run_end.h"
#include "run/dialogue.h"
#include "run/file_names.h"
#include "run/run_context.h"
#include "underline/pco_changer.h"

namespace {

void RunJobs(RunContext& ctx) {
  ConsoleClearScreen(ctx.console);
  ConsoleLowIntensity(ctx.console);
  ShowBanner(ctx);
  ConsoleSetWindow(ctx.console, 10, 25);
  if (!ctx.params.empty()) ReadCommandLine(ctx);
  else ShowMenu(ctx);
  CheckFiles(ctx);
  while (!ctx.FilesAccepted) {
    AskFileNames(ctx);
    CheckFiles(ctx);
  }
  if (ctx.RunMode == 1) RunConversion(ctx);
  ChangeUnderlineCodes(ctx);
  ConsoleWriteLine(ctx.console, "\aDone.");
  EndRun(0, true);
}

// Reports a failure that nothing else handled and saves what the document
// buffer still holds; failures while saving are ignored.
void ExitHandler(RunContext& ctx, const RunEnd& end) {
  if (end.orderly) return;
  try {
    ConsoleWriteLine(ctx.console);
    ConsoleWriteLine(ctx.console, "\aUnrecognized error. Aborting.");
    ConsoleWriteLine(ctx.console, "Error code is " + std::to_string(end.exitCode));
  } catch (const RunEnd&) {
  }
  if (ctx.OutFile.open) {
    try {
      WriteBlock(ctx.OutFile, ctx.out.OutBuf.data(), static_cast<size_t>(ctx.out.OutPos - 1));
    } catch (const RunEnd&) {
    }
  }
  CloseTextInput(ctx.InFile);
  CloseByteFileQuietly(ctx.OutFile);
}

}  // namespace

int RunProgram(RunContext& ctx) {
  try {
    RunJobs(ctx);
  } catch (const RunEnd& end) {
    ExitHandler(ctx, end);
    return end.exitCode;
  }
  return 0;
}

void ShowBanner(RunContext& ctx) {
  Console& con = ctx.console;
  ConsoleWriteLine(con, std::string("ZIRNO -  Version ") + kVersionText + " compiled " + kCompileDateText);
  ConsoleWriteLine(con, "  Converts structured files to Word Perfect");
  ConsoleWriteLine(con, "  Outlines become numbered paragraphs, with indents, spacing,");
  ConsoleWriteLine(con, "  footnotes and character attributes, in WordPerfect 4.2 or 5.0.");
  ConsoleWriteLine(con, "  Run mode 2 changes the underline codes of a .PCO file.");
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "Ctrl-Break in response to a prompt exits");
  ConsoleWriteLine(con);
}

void Abort(RunContext& ctx) {
  ConsoleWriteLine(ctx.console, "\a\a\a");
  ConsoleWait(ctx.console, 5000);
  EndRun(3, true);
}

void WriteLine(RunContext& ctx, const char* text) { ConsoleWriteLine(ctx.console, text); }
