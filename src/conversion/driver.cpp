// The conversion driver: set-up, the title area, and the main loop that puts
// spacing, protection, numbering and indent codes around each line's text.
#include "conversion/driver.h"

#include "conversion/at_commands.h"
#include "conversion/line_reader.h"
#include "conversion/transform.h"
#include "run/file_names.h"
#include "run/program.h"
#include "run/run_context.h"
#include "settings/settle_settings.h"
#include "text/whole_number.h"
#include "writer/emit_codes.h"
#include "writer/finish.h"
#include "writer/wp5_prefix.h"
#include "writer/wp_codes.h"

namespace {

int Context(const RunContext& ctx) { return ctx.reader.InFootnote; }

// A line that holds nothing but its return byte; a one-character piece before
// a footnote is text.
bool IsBareReturn(const ShortString& line) {
  return line.Len() == 1 && (line[1] == HardReturn || line[1] == SoftReturn);
}

// An empty line of the outline. What is left of a line after a footnote's
// end is none: the footnote stood there, so it goes on the paragraph.
bool IsBlankLine(const DriverState& d) { return IsBareReturn(d.Line) && !d.LineFollowsFootnote; }

bool HasReturnByte(const ShortString& line) {
  return !line.Empty() && (line.Last() == HardReturn || line.Last() == SoftReturn);
}

void NextLine(RunContext& ctx) {
  if (!ReadStructuredLine(ctx)) FinishOutput(ctx);
}

void BringSpacingTo(RunContext& ctx, int spacing) {
  std::int16_t& current = ctx.driver.CurrentSpacing[Context(ctx)];
  if (current == spacing) return;
  EmitSpacing(ctx, spacing);
  current = static_cast<std::int16_t>(spacing);
}

// Every five leading blanks become a tab, written ahead of the line's text.
void IndentByLeadingBlanks(RunContext& ctx) { EmitTabs(ctx, StripLeadingCount(ctx.driver.Line, ' ') / 5); }

void EmitTransformed(RunContext& ctx) { EmitText(ctx, TransformLine(ctx, ctx.driver.Line)); }

// A stop at a heading names its line, so that it can be found in a long outline.
[[noreturn]] void StopAtHeading(RunContext& ctx, const char* message) {
  ConsoleWriteLine(ctx.console, std::string("\a") + message);
  ConsoleWriteLine(ctx.console, "line " + std::to_string(ctx.driver.LineNumber) + " in structured file.");
  Abort(ctx);
}

int ReadLevel(RunContext& ctx) {
  const ShortString& line = ctx.driver.Line;
  // The return byte is not part of the level: ".HEAD 1" and its return is level 1.
  const int usable = HasReturnByte(line) ? line.Len() - 1 : line.Len();
  ShortString levelText(3);
  for (int col = 7; col <= 8 && col <= usable; ++col) levelText.Append(line[col]);
  StripTrailing(levelText, ' ');
  auto level = ParseWholeNumber(levelText.View());
  if (!level) StopAtHeading(ctx, "error reading level number");
  return *level;
}

void StartHeading(RunContext& ctx) {
  DriverState& d = ctx.driver;
  const ConversionSettings& s = ctx.settings;
  d.InHeading = true;
  d.AtParagraphStart[Context(ctx)] = false;
  BringSpacingTo(ctx, s.HeadingSpacing);
  if (s.ProtectHeadings[Context(ctx)]) {
    EmitProtect(ctx, true);
    d.ProtectionOpen = true;
  }
  int level = ReadLevel(ctx) - (d.KeepLevels ? 0 : 1);
  if (level > kMaxLevels[s.WpVersion]) StopAtHeading(ctx, "too many outline levels");
  // Level 0 while levels are lowered, or a minus sign, would be a negative level.
  d.HeadingLevel = std::max(level, 0);
  d.NumberLevel = static_cast<std::uint8_t>(d.HeadingLevel + (s.NumberingMode == 1 ? 128 : 0));
  if (s.HeadingsIndented) EmitTabs(ctx, d.HeadingLevel);
  EmitParagraphNumber(ctx, d.NumberLevel);
  EmitIndent(ctx);
  // Columns 1 to 9 go; a short heading line keeps its return byte.
  const int keep = HasReturnByte(d.Line) ? 1 : 0;
  d.Line.Delete(1, std::min(9, d.Line.Len() - keep));
  IndentByLeadingBlanks(ctx);
}

void StartParagraph(RunContext& ctx) {
  DriverState& d = ctx.driver;
  const int c = Context(ctx);
  d.AtParagraphStart[c] = false;
  BringSpacingTo(ctx, ctx.settings.TextSpacing[c]);
  if (ctx.settings.TextIndented[c]) {
    EmitTabs(ctx, d.HeadingLevel);
    EmitIndent(ctx);
  }
  const int mode = ctx.commands.IndentMode[c];
  if (mode == 1 || mode == 2) {
    for (int i = 0; i < ctx.commands.IndentCount; ++i) {
      if (mode == 1) EmitIndent(ctx);
      else EmitLeftRightIndent(ctx);
    }
    d.IndentPending[c] = true;
  }
  IndentByLeadingBlanks(ctx);
}

void EndParagraph(RunContext& ctx) {
  DriverState& d = ctx.driver;
  const int c = Context(ctx);
  d.AtParagraphStart[c] = true;
  if (d.InHeading && c == 0) {
    EmitIndentEnd(ctx);
    // A heading begun inside a footnote had no protection switched on.
    if (d.ProtectionOpen) EmitProtect(ctx, false);
    d.ProtectionOpen = false;
    d.InHeading = false;
  } else if (ctx.settings.TextIndented[c] || d.IndentPending[c]) {
    EmitIndentEnd(ctx);
    d.IndentPending[c] = false;
  }
}

void ConvertLine(RunContext& ctx) {
  DriverState& d = ctx.driver;
  if (d.IsHeading) StartHeading(ctx);
  if (d.IsAtCommand) {
    ApplyAtCommand(ctx);
    return;
  }
  if (!IsBlankLine(d) && d.AtParagraphStart[Context(ctx)]) StartParagraph(ctx);
  // A heading with no text still ends its paragraph below.
  if (IsBlankLine(d) && !d.IsHeading) {
    EmitText(ctx, d.Line.View());
    return;
  }
  EmitTransformed(ctx);
  if (d.EndOfParagraph) EndParagraph(ctx);
}

[[noreturn]] void MainLoop(RunContext& ctx) {
  for (;;) {
    ConvertLine(ctx);
    NextLine(ctx);
  }
}

void TitleBodyLine(RunContext& ctx) {
  DriverState& d = ctx.driver;
  bool& atStart = d.AtParagraphStart[Context(ctx)];
  if (atStart) {
    atStart = false;
    IndentByLeadingBlanks(ctx);
  }
  EmitTransformed(ctx);
  if (d.EndOfParagraph) atStart = true;
}

void CenteredTitleLine(RunContext& ctx) {
  ShortString& line = ctx.driver.Line;
  EmitCenter(ctx);
  StripLeading(line, ' ');
  StripTrailing(line, ' ');
  std::string text = TransformLine(ctx, line);
  if (!text.empty() && static_cast<std::uint8_t>(text.back()) == SoftReturn) text.back() = static_cast<char>(HardReturn);
  EmitText(ctx, text);
  EmitBytes(ctx, &CenterEnd, 1);
}

void CenterTitle(RunContext& ctx) {
  DriverState& d = ctx.driver;
  if (ctx.settings.HeadingSpacing == 2) {
    EmitSpacing(ctx, 2);
    d.CurrentSpacing[Context(ctx)] = 2;
  }
  while (!d.IsHeading && !d.Line.Empty() && !IsBareReturn(d.Line)) {
    if (Context(ctx) == 0) CenteredTitleLine(ctx);
    else TitleBodyLine(ctx);
    NextLine(ctx);
  }
}

void TitleArea(RunContext& ctx) {
  DriverState& d = ctx.driver;
  d.IsHeading = false;
  d.Line.Assign(std::string(d.Line.From(11)));
  if (ctx.settings.CenterTitle) CenterTitle(ctx);
  while (d.Line.Empty() || IsBareReturn(d.Line)) {
    if (d.Line.Empty()) EmitBytes(ctx, &HardReturn, 1);
    else EmitText(ctx, d.Line.View());
    NextLine(ctx);
  }
  if (!d.IsHeading) BringSpacingTo(ctx, ctx.settings.TextSpacing[Context(ctx)]);
  // Command lines are not recognised here: they are converted as text.
  while (!d.IsHeading) {
    TitleBodyLine(ctx);
    NextLine(ctx);
  }
}

void CheckFirstLine(RunContext& ctx) {
  bool continuation = false;
  ReadInputPart(ctx, ctx.reader.RawLine, continuation);
  if (!IsHeadingLine(ctx.reader.RawLine)) {
    ConsoleWriteLine(ctx.console, "Input is not a structured file.");
    Abort(ctx);
  }
}

}  // namespace

void RunConversion(RunContext& ctx) {
  OpenFiles(ctx);
  SettleSettings(ctx);
  ConvertStructuredFile(ctx);
}

void ConvertStructuredFile(RunContext& ctx) {
  ConsoleWriteLine(ctx.console, "Beginning to read Structured File");
  CheckFirstLine(ctx);
  // From here on a stop keeps what the document has gathered.
  BeginOutput(ctx.OutFile);
  ctx.driver.WritingWp5 = ctx.settings.WpVersion == 2;
  if (ctx.driver.WritingWp5) WriteWp5Prefix(ctx);

  ReadStructuredLine(ctx);
  DriverState& d = ctx.driver;
  ConversionSettings& s = ctx.settings;
  if (d.Line.Len() >= 7 && d.Line[7] == '0') {
    if (!s.NoTitle) s.HasTitle = true;
    if (!s.HasTitle) d.KeepLevels = true;
  }
  if (s.HasTitle) TitleArea(ctx);
  MainLoop(ctx);
}
