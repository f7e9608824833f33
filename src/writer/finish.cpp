// Closes an open footnote and heading protection, writes the buffer, closes
// the files, reports "DONE" and ends the run with exit code 0.
#include "writer/finish.h"

#include <string>

#include "conversion/footnotes.h"
#include "host/run_end.h"
#include "run/run_context.h"
#include "writer/emit_codes.h"
#include "writer/wp_codes.h"

namespace {

// A footnote comes first: a heading's protection was switched on in main text
// and must close after the footnote's end code, or the document's structure
// breaks. Only protection that was switched on is switched off.
void CloseWhatIsOpen(RunContext& ctx) {
  if (ctx.reader.InFootnote == 1) {
    // A forgotten backslash makes the rest of the outline one footnote.
    ConsoleWriteLine(ctx.console, "Footnote begun at line " + std::to_string(ctx.reader.FootnoteOpenLine) +
                                      " in structured file never closed. Check file.");
    if (ctx.driver.WritingWp5) CloseWp5Footnote(ctx, ctx.driver.LineNumber);
    else EmitBytes(ctx, &Wp42FootnoteEnd, 1);
    ctx.reader.InFootnote = 0;
  }
  if (ctx.driver.InHeading && ctx.driver.ProtectionOpen) EmitProtect(ctx, false);
}

}  // namespace

void FinishOutput(RunContext& ctx) {
  CloseWhatIsOpen(ctx);
  WritePendingOutput(ctx);
  CloseTextInput(ctx.InFile);
  CloseByteFile(ctx.OutFile);
  ConsoleWriteLine(ctx.console, "\aDONE");
  if (!ctx.driver.WritingWp5) ShowWp42Warning(ctx);
  EndRun(0, true);
}

void ShowWp42Warning(RunContext& ctx) {
  Console& con = ctx.console;
  ConsoleBlink(con, true);
  ConsoleWriteLine(con, "WARNING!");
  ConsoleBlink(con, false);
  ConsoleWriteLine(con);
  ConsoleWriteLine(con, "  You MUST do an EXTENDED search for something not in");
  ConsoleWriteLine(con, "  the file (e.g., qqqq) or do a spelling check (word ");
  ConsoleWriteLine(con, "  count option) the first time you load the translated");
  ConsoleWriteLine(con, "  document into WordPerfect Version 4.2.");
  ConsoleWriteLine(con);
  ConsoleWriteLine(con);
}
