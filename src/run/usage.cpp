// The usage text of both faces and the version line. A lone parameter asks
// for them in either face; the Unix face also takes them among others.
#include "run/usage.h"

#include "run/run_context.h"
#include "writer/make_writer.h"

namespace {

constexpr const char* kUsage = R"(Usage: zirno [OPTION]... FILE...            convert outlines
       zirno --pco IN.PCO -o OUT.PCO        copy a .PCO file, its codes changed
       zirno                                the DOS face: menu and questions
       zirno 1 INPUT OUTPUT [/OPTION]...    the DOS face: convert an outline
       zirno 2 INPUT.PCO OUTPUT.PCO         the DOS face: copy a .PCO file
       zirno --help | -h | /?               this text
       zirno --version                      the version

A command line that begins with a number (1, 2, +1, 02) is the DOS face's;
every other is the Unix face's, described first. A file named as a number
is given as ./1.

Each FILE, an outline exported by the outline program (a structured file),
becomes a document beside it, its last extension replaced by its format's
first (see "Formats" below). "-" reads standard input, whose document goes
to standard output unless -o names another. A document is put in place only
when it is whole: a stopped or failed conversion leaves an old document as
it was. No question is asked.

  -o, --output=FILE     the document ("-": standard output); one FILE only
      --output-dir=DIR  put the documents into DIR
  -t, --to=FORMAT       a format below; otherwise the extension of -o, then
                        the configuration file's R line, then )";

// The last of --to's choices: OpenDocument, or where the build cannot write
// it, 5.0, which the help then says.
std::string DefaultFormatText() {
  if (CanWrite(DocumentFormat::Odt)) return std::string(RowOf(DocumentFormat::Odt).name);
  return std::string(RowOf(DocumentFormat::Wp5).name) + "\n                        (this build has no " +
         std::string(RowOf(DocumentFormat::Odt).dosTitle) + ")";
}

constexpr const char* kUnixRest = R"(
  -j, --jobs=N          convert N files at once (default: one per processor)
      --encoding=ENC    auto, the default: UTF-8 when the file begins with a
                        byte-order mark, or is valid UTF-8 with characters
                        beyond ASCII, else code page 437; utf-8; utf-8-marks
                        (code page 437 saved as UTF-8, its marks kept); cp437
      --config=FILE     the configuration file, instead of ./zirno.cnf or
                        $XDG_CONFIG_HOME/zirno/zirno.cnf
  -q, --quiet           no warnings and no progress line
  -v, --verbose         a line for each file converted
      --pco             copy a .PCO file with its underline codes changed
Layout, each as its DOS option (options win over the configuration file):
      --title=auto|yes|no     the outline begins with a title (/TI); auto,
                              the default: when its first line is level 0
      --[no-]center-title     centre the title up to the first blank line (/CN)
      --[no-]indent-headings  headings indented by level (/IH)
      --[no-]indent-text      text indented to its heading (/IT)
      --text-spacing=1|2      line spacing of text (/ST; default 2)
      --heading-spacing=1|2   line spacing of headings (/SH; default 1)
      --[no-]protect-headings block protection of headings (/xP)
      --numbering=auto|fixed  paragraph numbers (/PN; default: auto when
                              headings are indented)
      --underline=ON,OFF      underline characters, each a character or \ and
                              a number (/x1, /x2; default \244,\245)
      --lang=TAG              the language of a page or OpenDocument text, a
                              tag such as en or de-CH (/LG; default: the
                              locale's, from LC_ALL, LC_MESSAGES or LANG)
)";

constexpr const char* kFormatsHead = R"(
Formats: FORMAT for --to, the extensions of its documents (-o takes each of
them, in any case), and how the DOS face asks for it:
)";

constexpr const char* kUnixTail = R"(
Messages go to standard error, one line each: "zirno: FILE:LINE: message".
On a terminal a progress line shows how far a long run has got. Exit
status: 0 every file converted; 1 a file stopped or failed, the others
converted; 2 a command line or configuration that cannot be followed, and
nothing written.

The DOS face. Run mode 1 writes the format that OUTPUT's extension asks
for (see "Formats" above), else WordPerfect 4.2 (the default) or 5.0
(option /xR=50). Names are DOS names: an optional drive letter and colon,
folders, a base of at most 8 and an extension of at most 3 characters, any
case, "/" read as "\"; a name completed from the current directory holds
at most 64 characters. An existing OUTPUT named on the command line is
replaced.

Options, one parameter each, in either case: a switch character, a
sub-letter, the key letter, a separator, the value (/IH=Y, -ih:y).
  /IH=Y|N     headings indented by level
  /IT=Y|N     text indented to its heading
  /ST=1|2     line spacing of text (default 2)
  /SH=1|2     line spacing of headings (default 1)
  /xP=Y|N     block protection of headings
  /TI=Y|N     the outline begins with a title
  /CN=Y|N     centre the title up to the first blank line
  /PN=A|F     paragraph numbers automatic or fixed
  /x1=C       underline-on character: C, or \ and a number (default \244)
  /x2=C       underline-off character (default \245)
  /xR=42|50   WordPerfect version
  /xF=NAME    configuration file instead of zirno.cnf
  /LG=TAG     language of a page or OpenDocument text (default: the locale's)
Options win over the configuration file, the file over the questions on the
screen, which ask for what is still open.

Configuration file: zirno.cnf in the current folder, or the /xF file (the
Unix face: --config, ./zirno.cnf or $XDG_CONFIG_HOME/zirno/zirno.cnf). A
line holds the sub-letter in column 1, the key letter in column 2, a
separator and the value from column 4: "IH Y", " R 50", "ST 1".

Environment of the DOS face:
  ZIRNO_DRIVE_<letter>=FOLDER  the host folder of a drive (drive C: the
                               folder zirno was started in)
  ZIRNO_PAUSE_MS=N             length of every pause in milliseconds, such
                               as the 5 seconds after a stop; 0 for scripts

Exit status of the DOS face: 0 done; 3 stopped on bad input, with its
message; 255 Ctrl-C or the end of standard input at a prompt; 2, 3, 4, 5,
29, 30, 31, 100, 101 a file failure, 203 out of memory, each after
"Unrecognized error".

See zirno(1).
)";

// Compared whole and with case, so "-H" is not among them. A name added here is answered by
// InfoRequested, but the usage text lists the names separately and needs the same change.
constexpr const char* kHelpNames[] = {"--help", "-h", "/?"};

// Where a format line's extensions and its description begin.
constexpr std::size_t kFormatColumns[] = {9, 21};

// A format's line: its name, its extensions, what it is and how the DOS face
// asks for it.
std::string FormatLine(const FormatRow& f) {
  std::string line = "  " + std::string(f.name);
  line.resize(kFormatColumns[0], ' ');
  for (std::string_view extension : f.extensions)
    if (!extension.empty()) line += "." + std::string(extension) + " ";
  line.resize(kFormatColumns[1], ' ');
  line += std::string(f.help) + " (";
  if (f.unixOnly) line += "Unix face only";
  else if (f.dosExtension.empty()) line += "DOS face: " + std::string(f.dosChoice);
  else line += "DOS face: OUTPUT ending in ." + std::string(f.dosExtension);
  if (CanWrite(f.format)) return line + ")\n";
  return line + "),\n" + std::string(kFormatColumns[1], ' ') + "not in this build (it needs " +
         std::string(f.buildPackage) + ")\n";
}

}  // namespace

std::string UsageText() {
  std::string usage = kUsage + DefaultFormatText() + kUnixRest;
  usage += kFormatsHead;
  for (const FormatRow& f : Formats()) usage += FormatLine(f);
  return usage + kUnixTail;
}

// Ends in a line end of its own, as the usage text does.
std::string VersionLine() { return std::string("ZIRNO ") + kVersionText + "\n"; }

// Returns the text and leaves the showing to the caller; no value means that the parameters ask
// for neither text. The count is checked first, which also keeps params[0] valid for an empty
// command line. With two parameters, such as --help and a file name, the answer here is no value.
std::optional<std::string> InfoRequested(const std::vector<std::string>& params) {
  if (params.size() != 1) return std::nullopt;
  for (const char* name : kHelpNames)
    if (params[0] == name) return UsageText();
  if (params[0] == "--version") return VersionLine();
  return std::nullopt;
}
