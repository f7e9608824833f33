// The shared parts of the fuzz targets: failure report, scratch folder, and
// the checks of settled settings and finished documents.
#include "fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "conversion/conversion_context.h"
#include "conversion/driver.h"
#include "host/run_end.h"
#include "run/conversion_run.h"
#include "run/run_context.h"
#include "settings/settle_settings.h"
#include "support/document_structure.h"
#include "support/html_reader.h"
#include "support/markdown_check.h"
#include "support/opml_reader.h"
#include "support/package_frame.h"
#include "text/utf8_cp437.h"
#include "writer/make_writer.h"
#include "writer/wp/wp5_prefix.h"

namespace {

// Settles a run's settings, converts outlines in memory and aborts the process when a result
// breaks a rule. SettleAndConvert passes the settled settings and a sample outline to
// ConvertAndCheck, which picks a format and has Convert run the driver. Convert returns exit code,
// document and console text as one value, so an OpenDocument result can be held against a second
// run over the same RunContext. ScratchFolder stands apart from this path and keeps real files on
// disk.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The stops that settling may end with, by what the screen shows.
bool KnownSettlingStop(const RunEnd& end, std::string_view screen) {
  if (end.kind == EndKind::Interrupted) return end.exitCode == 255 && Contains(screen, "^C\n");
  // Exit code and message must both match, so a new refusal in settling needs its text added here
  // or the targets abort on it.
  return end.kind == EndKind::Stopped && end.exitCode == 3 &&
         (Contains(screen, "Error in command line. Bad parameter is ") ||
          Contains(screen, "Error in configuration file.  Bad line is:") ||
          Contains(screen, "Turn on and turn off underlining flags must be different"));
}

bool SettledInRange(const ConversionSettings& s) {
  const auto spacing = [](int v) { return v == 1 || v == 2; };
  return spacing(s.textSpacing) && spacing(s.headingSpacing) &&
         (s.version == WpVersion::Wp42 || s.version == WpVersion::Wp50) &&
         (s.numbering == NumberingMode::Automatic || s.numbering == NumberingMode::Fixed) &&
         s.title != TitleChoice::Unsaid && s.underlineOn != s.underlineOff;
}

}  // namespace

std::string OutlineShowingSettings(const ConversionSettings& s) {
  const std::string on(1, static_cast<char>(Cp437ByteOf(s.underlineOn)));
  const std::string off(1, static_cast<char>(Cp437ByteOf(s.underlineOff)));
  return ".HEAD 0  Title\r\n\r\nCentred lines\r\n\r\n.HEAD 1  First " + on + "heading" + off +
         "\r\nText with " + on + "underlined" + off + " words@** and a note\\ and \x82.\r\n     Indented.\r\n"
         ".HEAD 2  Second\r\n@L 1\r\nMore text.\r\n@E\r\n";
}

void FuzzFailure(std::string_view what) { throw FuzzRuleBroken("fuzz rule broken: " + std::string(what)); }

std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      line += c;
      continue;
    }
    static const char kHex[] = "0123456789ABCDEF";
    line += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
  }
  return line;
}

std::string LastLines(std::string_view text) {
  std::string lines;
  for (int n = 0; n < 2; ++n) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\a' || text.back() == ' ')) text.remove_suffix(1);
    if (text.empty()) break;
    const std::size_t newline = text.rfind('\n');
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    lines = OneLine(text.substr(start)) + (lines.empty() ? "" : " / " + lines);
    text.remove_suffix(text.size() - start);
  }
  return lines;
}

ScratchFolder::ScratchFolder() {
  std::string tmpl = std::filesystem::temp_directory_path() / "zirno_fuzz_XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with a closing
  // null.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) FuzzFailure("no scratch folder");
  path = std::filesystem::canonical(buf.data());
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports trouble without throwing, which in a destructor would
  // end the program.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

void ScratchFolder::Reset(const std::map<std::string, std::string>& files) const {
  for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path file = *this / name;
    // A name such as "work/in.txt" needs its folder first, since ofstream creates none.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

std::map<std::string, std::string> ScratchFolder::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the stream's fail bit here, yet str() still gives an empty string, so the
    // file is listed.
    bytes << in.rdbuf();
    // The extra 1 drops the slash: below "/tmp/x", "/tmp/x/work/in.txt" becomes "work/in.txt".
    files[entry.path().string().substr(path.size() + 1)] = bytes.str();
  }
  return files;
}

std::string SettleAndConvert(RunContext& ctx) {
  try {
    SettleSettings({ctx.params, ctx.drives, ctx.console}, ctx.settings);
  } catch (const RunEnd& end) {
    FuzzCheck(KnownSettlingStop(end, ctx.console.output), "settling ended in an unknown way");
    return "settling ended " + std::to_string(end.exitCode) + ": " + LastLines(ctx.console.output);
  }
  FuzzCheck(SettledInRange(ctx.settings), "settled settings out of range");
  return "settled; " + ConvertAndCheck(ctx, OutlineShowingSettings(ctx.settings));
}

std::string ConvertAndCheck(RunContext& ctx, const std::string& outline) {
  return ConvertAndCheck(ctx, outline, FormatFor(ctx.settings, ShortString(kNameCapacity, "C:\\OUT.WP")));
}

namespace {

struct MemoryRun {
  int exitCode = 0;
  std::string document;
  std::string console;
};

// A stop ends as the run's end ends it: the document keeps what its format
// keeps.
MemoryRun Convert(RunContext& ctx, const std::string& outline, DocumentFormat format, TextEncoding encoding) {
  MemoryRun run;
  ConsoleStartMemory(ctx.console, "");
  OpenTextInputMemory(ctx.inFile, outline);
  TextDecoder decoder;
  decoder.encoding = encoding;
  if (encoding != TextEncoding::Cp437) ctx.inFile.decoder = &decoder;
  UseMemoryFile(ctx.outFile, &run.document);
  ctx.writer = MakeWriter(format, ctx.outFile, ctx.console, "IN.TXT");
  auto cc = std::make_unique<ConversionContext>(ConversionContext{ctx.settings, ctx.inFile, *ctx.writer, ctx.console,
                                                                  {}, {}, {}, {}});
  try {
    ConvertStructuredFile(*cc);
  } catch (const RunEnd& end) {
    run.exitCode = end.exitCode;
    if (end.kind == EndKind::Failed) ctx.writer->Failed();
    else ctx.writer->Stopped();
  }
  ctx.inFile.decoder = nullptr;
  run.console = ctx.console.output;
  return run;
}

// Empty when a finished document is well formed for its format.
std::string FinishedProblem(DocumentFormat format, std::string_view document) {
  switch (format) {
    case DocumentFormat::Wp42: return CheckWp42Body(document);
    case DocumentFormat::Wp5: return CheckWp5Body(document.substr(kWp5PrefixSize));
    case DocumentFormat::Html: return PageProblem(document);
    case DocumentFormat::Md: return MarkdownProblem(document);
    case DocumentFormat::Opml: return OpmlProblem(document);
    case DocumentFormat::Docx: return DocxFrameProblem(document);
    case DocumentFormat::Odt: break;
  }
  return PackageFrameProblem(document);
}

// Only 5.0 stops at a footnote too long for its size field. A run that
// stops before its conversion begins leaves no document in either format.

std::string CheckAsWp5(RunContext& ctx, const std::string& outline, TextEncoding encoding, DocumentFormat format,
                       const MemoryRun& package) {
  const MemoryRun wp5 = Convert(ctx, outline, DocumentFormat::Wp5, encoding);
  if (!Contains(wp5.console, "Footnote too long for WordPerfect 5.0"))
    FuzzCheck(package.exitCode == wp5.exitCode && package.console == wp5.console, "the package ended otherwise than 5.0");
  FuzzCheck(package.document.empty() == wp5.document.empty(), "the package began otherwise than 5.0");
  if (package.document.empty()) return "as 5.0, no document";
  const std::string problem = FinishedProblem(format, package.document);
  FuzzCheck(problem.empty(), problem);
  return "as 5.0, a whole package";
}

const char* FormatWord(DocumentFormat format) {
  switch (format) {
    case DocumentFormat::Wp42: return "wp42";
    case DocumentFormat::Wp5: return "wp5";
    case DocumentFormat::Odt: return "odt";
    case DocumentFormat::Html: return "html";
    case DocumentFormat::Md: return "md";
    case DocumentFormat::Opml: return "opml";
    case DocumentFormat::Docx: return "docx";
  }
  return "";
}

std::string EndOf(const MemoryRun& run) {
  return run.exitCode == 0 ? "done" : "stopped " + std::to_string(run.exitCode) + ": " + LastLines(run.console);
}


}  // namespace

// A package (OpenDocument, Word) is checked against 5.0: the 5.0 run's
// outcome comes first, then the package's where the build has it.
std::string ConvertAndCheck(RunContext& ctx, const std::string& outline, DocumentFormat format, TextEncoding encoding) {
  if (format == DocumentFormat::Odt || format == DocumentFormat::Docx) {
    const std::string wp5 = ConvertAndCheck(ctx, outline, DocumentFormat::Wp5, encoding);
    if (!CanWrite(format)) return wp5;
    const MemoryRun package = Convert(ctx, outline, format, encoding);
    FuzzCheck(package.exitCode == 0 || package.exitCode == 3, "the conversion ended otherwise than done or stopped");
    return wp5 + "; " + FormatWord(format) + " " + EndOf(package) + ", " +
           CheckAsWp5(ctx, outline, encoding, format, package);
  }
  const MemoryRun run = Convert(ctx, outline, format, encoding);
  FuzzCheck(run.exitCode == 0 || run.exitCode == 3, "the conversion ended otherwise than done or stopped");
  const std::string outcome = std::string(FormatWord(format)) + " " + EndOf(run);
  // A stopped page, Markdown document or outline is completed with what was
  // converted; a stopped WordPerfect document keeps its codes up to the stop.
  if (run.exitCode != 0 && format != DocumentFormat::Html && format != DocumentFormat::Md &&
      format != DocumentFormat::Opml)
    return outcome;
  if (run.document.empty()) {
    FuzzCheck(run.exitCode != 0, "a finished run left no document");
    return outcome + ", no document";
  }
  const std::string problem = FinishedProblem(format, run.document);
  FuzzCheck(problem.empty(), problem);
  return outcome + ", well formed";
}
