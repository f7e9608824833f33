// Applies "@" command lines: indenting for the following paragraphs of the
// current flow, its end, or a spacing code written at once.
#include "conversion/at_commands.h"

#include "conversion/conversion_context.h"
#include "conversion/marks.h"

namespace {

int CountFrom(const ShortString& line) {
  if (line.Len() >= 3 && line[3] >= '0' && line[3] <= '9') return line[3] - '0';
  return 1;
}

}  // namespace

std::uint8_t CommandLetter(const ShortString& line) {
  if (line.Len() < 2 || line[1] != kCommandChar) return 0;
  const std::uint8_t letter = UpperAscii(line[2]);
  return letter == 'E' || letter == 'L' || letter == 'R' || letter == 'S' ? letter : 0;
}

void ApplyAtCommand(ConversionContext& cc) {
  const ShortString& line = *cc.driver.line.text;
  IndentSetting& indent = cc.flows.Current().indent;
  const std::uint8_t letter = CommandLetter(line);
  const std::uint8_t arg = line.Len() >= 3 ? line[3] : 0;
  switch (letter) {
    case 'L':
    case 'R':
      indent.mode = letter == 'L' ? IndentMode::Left : IndentMode::LeftRight;
      indent.count = static_cast<std::int16_t>(CountFrom(line));
      break;
    case 'E':
      indent.mode = IndentMode::None;
      break;
    case 'S':
      // Changes the document only: the driver's record of the spacing it wrote stays.
      if (arg == '1' || arg == '2') cc.writer.LineSpacing(arg - '0');
      else ConsoleWriteLine(cc.console, "Error in number after @S.  Ignoring command.");
      break;
    default:
      ConsoleWriteLine(cc.console, "Error in @ command.  Ignoring command.");
  }
}
