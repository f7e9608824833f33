// The program driver: start-up, the choice of mode and names, the job, and the
// one place where every end of a run arrives and is turned into an exit code.
#include "run/program.h"

#include <exception>
#include <new>
#include <string>

#include "host/failures.h"
#include "host/output_file.h"
#include "host/run_end.h"
#include "run/conversion_run.h"
#include "run/dialogue.h"
#include "run/file_names.h"
#include "run/run_context.h"
#include "run/unix_face.h"
#include "underline/pco_changer.h"

namespace {

// The normal end of either job returns; every other end is a RunEnd thrown.
void RunJobs(RunContext& ctx) {
  ConsoleClearScreen(ctx.console);
  ConsoleLowIntensity(ctx.console);
  ShowBanner(ctx);
  ConsoleSetWindow(ctx.console, 10, 25);
  if (!ctx.params.empty()) ReadCommandLine(ctx);
  else ShowMenu(ctx);
  CheckFiles(ctx);
  while (!ctx.filesAccepted) {
    AskFileNames(ctx);
    CheckFiles(ctx);
  }
  if (ctx.runMode == 1) {
    RunConversion(ctx);
    return;
  }
  ChangeUnderlineCodes(ctx.console, ctx.drives, ctx.inputSpelling, ctx.outputSpelling, ctx.outFile);
  ConsoleWriteLine(ctx.console, "\aDone.");
}

// Every way out of a step of the run, as the end it stands for.
template <typename Step>
RunEnd RunUntilEnd(Step step) {
  try {
    step();
    return {0, EndKind::Done};
  } catch (const RunEnd& end) {
    return end;
  } catch (const std::bad_alloc&) {
    return {kOutOfMemory, EndKind::Failed};
  } catch (const std::exception&) {
    return {kGeneralFailure, EndKind::Failed};
  }
}

// A stop of the conversion keeps what its format keeps then, as the
// document under the target's name; a failure to write it is the run's end
// instead.
RunEnd SettleStoppedDocument(RunContext& ctx, const RunEnd& end) {
  if (end.kind != EndKind::Stopped || !ctx.outFile.begun || !ctx.writer) return end;
  const RunEnd written = RunUntilEnd([&] {
    ctx.writer->Stopped();
    CommitOutput(ctx.outFile);
  });
  return written.kind == EndKind::Done ? end : written;
}

// Reports a failure that nothing else handled, and lets the document keep
// what its format keeps at such an end. Nothing that goes wrong here may
// change the exit code.
void ExitHandler(RunContext& ctx, const RunEnd& end) {
  if (end.kind != EndKind::Failed) return;
  try {
    ConsoleWriteLine(ctx.console);
    ConsoleWriteLine(ctx.console, "\aUnrecognized error. Aborting.");
    ConsoleWriteLine(ctx.console, "Error code is " + std::to_string(end.exitCode));
  } catch (const RunEnd&) {
  }
  if (ctx.writer) ctx.writer->Failed();
}

// Files still open are closed, as the end of the process would close them;
// in-process runs need it too. An output not completed leaves the target as
// it was, but for what a failed run keeps where there was no document.
void ReleaseFiles(RunContext& ctx, const RunEnd& end) {
  if (ctx.inFile.open) CloseTextInput(ctx.inFile);
  if (!ctx.outFile.open) return;
  if (end.kind == EndKind::Failed) SettleFailedOutput(ctx.outFile, ctx.writer && ctx.writer->CutShortOpens());
  else AbandonOutput(ctx.outFile);
}

}  // namespace

bool TakesUnixFace(const std::vector<std::string>& params) { return !IsDosCommandLine(params); }

int RunProgram(RunContext& ctx) {
  const RunEnd end = SettleStoppedDocument(ctx, RunUntilEnd([&] { RunJobs(ctx); }));
  ExitHandler(ctx, end);
  ReleaseFiles(ctx, end);
  // The stop's message stays in view; the document is in place already.
  if (end.pauses) ConsoleWait(ctx.console, kStopPauseMs);
  return end.exitCode;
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
