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

[[noreturn]] void StopAt(RunContext& ctx, const char* what) {
  ConsoleWriteLine(ctx.console, std::string("\a") + what + " at or before");
  ConsoleWriteLine(ctx.console, "line " + std::to_string(ctx.reader.LineCount) + " in structured file. Aborting.");
  Abort(ctx);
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
  r.RawLine.Delete(1, 4);  // the mark and the character after it
  int q = CharPos(kCloseChar, r.RawLine);
  if (q > 0) CarryFrom(ctx, q);
  else if (SubstringPos(kOpenMark, r.RawLine) > 0) StopAt(ctx, "Missing footnote delimiter");
  r.InFootnote = 1;
}

void CloseFootnote(RunContext& ctx) {
  ReaderState& r = ctx.reader;
  r.InFootnote = 0;
  if (ctx.driver.WritingWp5) {
    r.RawLine.Delete(1, 1);
    CloseWp5Footnote(ctx);
  } else {
    r.RawLine[1] = Wp42FootnoteEnd;
    r.RawLineCodeBytes = 1;
  }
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
    StopAt(ctx, "Footnote too long for WordPerfect 5.0");
  int q = CharPos(kCloseChar, r.RawLine);
  if (q > 1) CarryFrom(ctx, q);
  else if (q == 1) CloseFootnote(ctx);
  else if (SubstringPos(kOpenMark, r.RawLine) > 0) StopAt(ctx, "Missing footnote delimiter");
}

}  // namespace

void FootnoteStep(RunContext& ctx) {
  if (ctx.reader.InFootnote == 0) StepInMainText(ctx);
  else StepInFootnote(ctx);
}

void CloseWp5Footnote(RunContext& ctx) {
  const int size = Wp5FootnoteSize(ctx);
  if (size > kMaxWp5FootnoteSize) StopAt(ctx, "Footnote too long for WordPerfect 5.0");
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
