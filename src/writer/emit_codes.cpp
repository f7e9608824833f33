// Builds the variable WordPerfect codes from their templates and appends them.
#include "writer/emit_codes.h"

#include "run/run_context.h"
#include "writer/wp_codes.h"

void EmitSpacing(RunContext& ctx, int spacing) {
  if (ctx.driver.WritingWp5) {
    EmitWp5Spacing(ctx, static_cast<std::uint8_t>(spacing), 0);
    return;
  }
  auto code = Wp42SpacingCode;
  // This byte holds twice the spacing: 1 is stored as 2, and 2 as 4.
  code[2] = static_cast<std::uint8_t>(2 * spacing);
  EmitCode(ctx, code);
}

void EmitWp5Spacing(RunContext& ctx, std::uint8_t whole, std::uint8_t fraction) {
  auto code = Wp5SpacingCode;
  // The fraction comes before the whole lines, so double spacing from EmitSpacing is stored as 0,
  // 2.
  code[Wp5SpacingNewField] = fraction;
  code[Wp5SpacingNewField + 1] = whole;
  EmitCode(ctx, code);
}

void EmitWp5Center(RunContext& ctx) { EmitCode(ctx, Wp5CenterCode); }

void EmitWp5Tabs(RunContext& ctx, int n) {
  for (int i = 0; i < n; ++i) EmitCode(ctx, Wp5TabCode);
}

void EmitWp42Tabs(RunContext& ctx, int n) {
  for (int i = 0; i < n; ++i) EmitBytes(ctx, &Wp42Tab, 1);
}

void EmitTabs(RunContext& ctx, int n) {
  if (ctx.driver.WritingWp5) EmitWp5Tabs(ctx, n);
  else EmitWp42Tabs(ctx, n);
}

void EmitIndent(RunContext& ctx) {
  if (ctx.driver.WritingWp5) EmitCode(ctx, Wp5IndentCode);
  else EmitCode(ctx, Wp42IndentCode);
}

void EmitLeftRightIndent(RunContext& ctx) {
  if (ctx.driver.WritingWp5) EmitCode(ctx, Wp5LeftRightIndentCode);
  else EmitCode(ctx, Wp42LeftRightIndentCode);
}

void EmitIndentEnd(RunContext& ctx) {
  if (ctx.driver.WritingWp5) EmitCode(ctx, Wp5IndentEnd);
  else EmitCode(ctx, Wp42IndentEnd);
}

void EmitCenter(RunContext& ctx) {
  if (ctx.driver.WritingWp5) EmitWp5Center(ctx);
  else EmitCode(ctx, Wp42CenterCode);
}

void EmitProtect(RunContext& ctx, bool on) {
  if (ctx.driver.WritingWp5) EmitCode(ctx, on ? Wp5ProtectOn : Wp5ProtectOff);
  else EmitCode(ctx, on ? Wp42ProtectOn : Wp42ProtectOff);
}

void EmitParagraphNumber(RunContext& ctx, std::uint8_t level) {
  if (ctx.driver.WritingWp5) {
    auto code = Wp5ParagraphNumber;
    code[Wp5ParagraphNumberLevelField] = level;
    EmitCode(ctx, code);
  } else {
    auto code = Wp42ParagraphNumber;
    code[1] = level;
    EmitCode(ctx, code);
  }
}
