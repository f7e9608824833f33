// Footnotes written inline between "@**" and a backslash become 4.2 footnote
// codes, or one 5.0 packet held in the buffer until its size is known.
#include "conversion/footnotes.h"

#include <string>

#include "run/program.h"
#include "run/run_context.h"
#include "writer/emit_codes.h"
#include "writer/wp_codes.h"

namespace {

constexpr std::string_view kOpenMark = "@**";
constexpr std::uint8_t kCloseChar = '\\';
// The 5.0 size field is 16 bits wide.
constexpr int kMaxWp5FootnoteSize = 0xFFFF;
constexpr const char* kTooLong = "Footnote too long for WordPerfect 5.0";

[[noreturn]] void StopAt(RunContext& ctx, const char* what, std::int32_t line) {
  ConsoleWriteLine(ctx.console, std::string("\a") + what + " at or before");
  ConsoleWriteLine(ctx.console, "line " + std::to_string(line) + " in structured file. Aborting.");
  Abort(ctx);
}

[[noreturn]] void StopMissingDelimiter(RunContext& ctx) {
  StopAt(ctx, "Missing footnote delimiter", ctx.reader.RawLineNumber);
}

// The size the open packet has once its end code is appended now.
int Wp5FootnoteSize(const RunContext& ctx) { return ctx.out.OutPos - ctx.reader.FootnoteSizePos + 2; }

// Cuts RawLine before pos; the rest becomes the piece delivered next.
void CarryFrom(RunContext& ctx, int pos) {
  ReaderState& r = ctx.reader;
  r.CarriedPiece.Assign(r.RawLine.From(pos));
  r.HasCarriedPiece = true;
  r.RawLine.SetLength(pos - 1);
}

void OpenFootnote(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  if (ctx.driver.WritingWp5) {
    FlushOutput(ctx);
    r.FootnoteSizePos = ctx.out.OutPos + 2;
    EmitCode(ctx, Wp5FootnoteStart);
    ctx.out.HoldForPatch = true;
  } else {
    EmitCode(ctx, Wp42FootnoteStart);
  }
  r.FootnoteOpenLine = r.RawLineNumber;
  // The footnote's first line goes on in the paragraph that holds it.
  ctx.driver.AtParagraphStart[1] = false;
  r.RawLine.Delete(1, 4);  // the mark and the character after it
  int q = CharPos(kCloseChar, r.RawLine);
  if (q > 0) CarryFrom(ctx, q);
  else if (SubstringPos(kOpenMark, r.RawLine) > 0) StopMissingDelimiter(ctx);
  r.InFootnote = 1;
}

void CloseFootnote(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  r.InFootnote = 0;
  // The end code goes out before the rest of the line is delivered, so that
  // main text's own codes follow the footnote rather than land inside it.
  r.RawLine.Delete(1, 1);
  r.RawLineFollowsFootnote = true;
  if (ctx.driver.WritingWp5) CloseWp5Footnote(ctx, r.RawLineNumber);
  else EmitBytes(ctx, &Wp42FootnoteEnd, 1);
  int p = SubstringPos(kOpenMark, r.RawLine);
  if (p > 0) CarryFrom(ctx, p);
}

void StepInMainText(RunContext& ctx) {
  int p = SubstringPos(kOpenMark, ctx.reader.RawLine);
  if (p > 1) CarryFrom(ctx, p);
  else if (p == 1) OpenFootnote(ctx);
}

void StepInFootnote(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  // Checked line by line, so that a footnote that would never fit its size
  // field does not gather the rest of the file in memory first.
  if (ctx.driver.WritingWp5 && Wp5FootnoteSize(ctx) > kMaxWp5FootnoteSize)
    StopAt(ctx, kTooLong, ctx.driver.LineNumber);
  int q = CharPos(kCloseChar, r.RawLine);
  if (q > 1) CarryFrom(ctx, q);
  else if (q == 1) CloseFootnote(ctx);
  else if (SubstringPos(kOpenMark, r.RawLine) > 0) StopMissingDelimiter(ctx);
}

}  // namespace

void FootnoteStep(RunContext& ctx) {
  if (ctx.reader.InFootnote == 0) StepInMainText(ctx);
  else StepInFootnote(ctx);
}

void CloseWp5Footnote(RunContext& ctx, std::int32_t line) {
  const int size = Wp5FootnoteSize(ctx);
  if (size > kMaxWp5FootnoteSize) StopAt(ctx, kTooLong, line);
  const auto lo = static_cast<std::uint8_t>(size & 0xFF);
  const auto hi = static_cast<std::uint8_t>(size >> 8);
  ctx.out.OutBuf[ctx.reader.FootnoteSizePos - 1] = lo;
  ctx.out.OutBuf[ctx.reader.FootnoteSizePos] = hi;
  auto end = Wp5FootnoteEnd;
  end[0] = lo;
  end[1] = hi;
  EmitCode(ctx, end);
  ctx.out.HoldForPatch = false;
}
