// Applies "@" command lines: indenting for the following paragraphs of the
// current context, its end, or a spacing code written at once.
#include "conversion/at_commands.h"

#include "run/run_context.h"
#include "writer/emit_codes.h"

namespace {

int CountFrom(const ShortString& line) {
  if (line.Len() >= 3 && line[3] >= '0' && line[3] <= '9') return line[3] - '0';
  return 1;
}

}  // namespace

void ApplyAtCommand(RunContext& ctx) {
  const ShortString& line = ctx.driver.Line;
  std::uint8_t& mode = ctx.commands.IndentMode[ctx.reader.InFootnote];
  const std::uint8_t letter = line.Len() >= 2 ? UpperChar(line[2]) : 0;
  const std::uint8_t arg = line.Len() >= 3 ? line[3] : 0;
  switch (letter) {
    case 'L':
    case 'R':
      mode = letter == 'L' ? 1 : 2;
      ctx.commands.IndentCount = static_cast<std::int16_t>(CountFrom(line));
      break;
    case 'E':
      mode = 0;
      break;
    case 'S':
      // Changes the document only: the driver's record of the spacing it wrote stays.
      if (arg == '1' || arg == '2') EmitSpacing(ctx, arg - '0');
      else ConsoleWriteLine(ctx.console, "Error in number after @S.  Ignoring command.");
      break;
    default:
      ConsoleWriteLine(ctx.console, "Error in @ command.  Ignoring command.");
  }
}
