// Pushes the calls of a generated outline of a given size through the
// OpenDocument writer into a file: zirno_odt_stream MEGABYTES OUTPUT.ODT.
// Its peak memory shows whether the writer streams.
#include <fcntl.h>

#include <cstdlib>
#include <string>

#include "host/console.h"
#include "host/files.h"
#include "writer/odt_writer.h"

namespace {

constexpr std::size_t kLongRun = 30u << 20;  // a paragraph, a footnote of 30 MB

const std::string kLine = "Text with words of an outline and a well-known dash here, line after line ";

// Writes about n bytes of text as lines of one paragraph.
void Lines(DocumentWriter& w, std::size_t n) {
  for (std::size_t done = 0; done < n; done += kLine.size()) {
    w.Text(kLine);
    w.SoftReturn();
  }
}

std::size_t Paragraph(DocumentWriter& w, int n) {
  if (n % 10 == 0) {
    for (int i = 0; i < n % 8; ++i) w.Tab();
    w.ParagraphNumber(n % 8, Numbering::Automatic);
    w.Indent();
    w.Text("Heading number " + std::to_string(n));
    w.HardReturn();
    w.IndentEnd();
  }
  w.Indent();
  w.AttributeOn(Attribute::Underline);
  w.Text("underlined");
  w.AttributeOff(Attribute::Underline);
  w.Character(0x82);
  Lines(w, 300);
  if (n % 3 == 0) {
    w.FootnoteOpen();
    w.Text("Smith, p. 4.");
    w.FootnoteClose();
  }
  w.HardReturn();
  w.IndentEnd();
  w.ParagraphBoundary();
  return 330;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::size_t total = std::strtoull(argv[1], nullptr, 10) << 20;
  Console console;
  ConsoleStartMemory(console, "");
  ByteFile file;
  file.fd = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (file.fd < 0) return 1;
  file.open = true;
  OdtWriter w(file, console);
  w.Begin();
  // One footnote that begins a paragraph and one paragraph, each 30 MB long.
  w.FootnoteOpen();
  Lines(w, kLongRun);
  w.FootnoteClose();
  w.Indent();
  Lines(w, kLongRun);
  w.HardReturn();
  w.ParagraphBoundary();
  std::size_t written = 2 * kLongRun;
  for (int n = 0; written < total; ++n) written += Paragraph(w, n);
  w.Finish();
  CloseByteFile(file);
  return 0;
}
