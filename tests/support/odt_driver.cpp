// Runs the OpenDocument writer into memory and writes what it made to a file.
#include "support/odt_driver.h"

#include "host/files.h"
#include "writer/odt/odt_writer.h"

std::unique_ptr<OdtRun> WriteOdt(const std::function<void(DocumentWriter&)>& calls, OdtEnd end) {
  auto run = std::make_unique<OdtRun>();
  Console console;
  ConsoleStartMemory(console, "");
  ByteFile file;
  UseMemoryFile(file, &run->bytes);
  {
    OdtWriter writer(file, console, "IN.TXT", "en");
    writer.Begin();
    calls(writer);
    if (end == OdtEnd::Finish) writer.Finish();
    else writer.Stopped();
  }
  run->console = console.output;
  run->path = run->dir / "document.odt";
  WriteFile(run->path, run->bytes);
  return run;
}

void WriteHeading(DocumentWriter& w, int level, std::string_view text, HeadingLayout layout) {
  if (layout.protect) w.ProtectOn();
  if (layout.indented) {
    for (int i = 0; i < level; ++i) w.Tab();
  }
  w.ParagraphNumber(level, Numbering::Automatic);
  w.Indent();
  w.Text(text);
  w.HardReturn();
  w.IndentEnd();
  if (layout.protect) w.ProtectOff();
  w.ParagraphBoundary();
}

namespace {

void WriteLineRun(DocumentWriter& w, const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    w.Text(lines[i]);
    if (i + 1 < lines.size()) w.SoftReturn();
  }
  w.HardReturn();
}

}  // namespace

void WriteLines(DocumentWriter& w, const std::vector<std::string_view>& lines) {
  WriteLineRun(w, lines);
  w.ParagraphBoundary();
}

void WriteIndentedBody(DocumentWriter& w, int level, const std::vector<std::string_view>& lines) {
  for (int i = 0; i < level; ++i) w.Tab();
  w.Indent();
  WriteLineRun(w, lines);
  w.IndentEnd();
  w.ParagraphBoundary();
}
