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
  HeadingStart heading;
  heading.level = level;
  heading.protect = layout.protect;
  heading.numberIndent = layout.indented ? level : 0;
  w.HeadingBegin(heading);
  w.Text(text);
  w.ParagraphBreak();
  w.HeadingEnd();
  w.KeepPoint();
}

namespace {

void WriteLineRun(DocumentWriter& w, const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    w.Text(lines[i]);
    if (i + 1 < lines.size()) w.LineBreak();
  }
  w.ParagraphBreak();
}

}  // namespace

void WriteLines(DocumentWriter& w, const std::vector<std::string_view>& lines, const ParagraphLook& look) {
  w.ParagraphBegin(look);
  WriteLineRun(w, lines);
  w.ParagraphEnd();
  w.KeepPoint();
}

void WriteIndentedBody(DocumentWriter& w, int level, const std::vector<std::string_view>& lines) {
  ParagraphLook look;
  look.headingIndent = level;
  w.ParagraphBegin(look);
  WriteLineRun(w, lines);
  w.ParagraphEnd();
  w.KeepPoint();
}
