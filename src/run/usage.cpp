// The usage text and the version line. Only a parameter that is the one and
// only parameter asks for them; everything else is a run as always.
#include "run/usage.h"

#include "run/run_context.h"
#include "writer/make_writer.h"

namespace {

constexpr const char* kUsage = R"(Usage: zirno                              the menu, then names and questions
       zirno 1 INPUT OUTPUT [OPTION]...   convert a structured file
       zirno 2 INPUT.PCO OUTPUT.PCO       copy a .PCO file, underline changed
       zirno --help | -h | /?             this text
       zirno --version                    the version

Run mode 1 writes WordPerfect 4.2 (the default) or 5.0 (option /xR=50); an
)";

// Where the build cannot write OpenDocument, the usage says so instead.
constexpr const char* kOdtBuilt = "OUTPUT ending in .ODT gets an OpenDocument text document.";
constexpr const char* kOdtUnbuilt = "OUTPUT ending in .ODT is refused: this build has no OpenDocument (";

constexpr const char* kUsageRest = R"(
An OUTPUT ending in .HTM gets a web page. Names are DOS names: an optional
drive letter and colon, folders, a base of at most 8 and an extension of at
most 3 characters, any case, "/" read as "\"; a name completed from the
current directory holds at most 64 characters. An existing OUTPUT named on
the command line is replaced. For host names of any length, and many
outlines at once, use zirno-all.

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
Options win over the configuration file, the file over the questions on the
screen, which ask for what is still open.

Configuration file: zirno.cnf in the current folder, or the /xF file. A line
holds the sub-letter in column 1, the key letter in column 2, a separator and
the value from column 4: "IH Y", " R 50", "ST 1".

Environment:
  ZIRNO_DRIVE_<letter>=FOLDER  the host folder of a drive (drive C: the
                               folder zirno was started in)
  ZIRNO_PAUSE_MS=N             length of every pause in milliseconds, such
                               as the 5 seconds after a stop; 0 for scripts

Exit status: 0 done; 3 stopped on bad input, with its message; 255 Ctrl-C
or the end of standard input at a prompt; 2, 3, 4, 5, 29, 30, 31, 100, 101
a file failure, 203 out of memory, each after "Unrecognized error".

See zirno(1) and zirno-all --help.
)";

constexpr const char* kHelpNames[] = {"--help", "-h", "/?"};

std::string Usage() {
  const std::string odt = CanWrite(DocumentFormat::Odt)
                              ? kOdtBuilt
                              : std::string(kOdtUnbuilt) + PackageFor(DocumentFormat::Odt) + ").";
  return kUsage + odt + kUsageRest;
}

}  // namespace

std::optional<std::string> InfoRequested(const std::vector<std::string>& params) {
  if (params.size() != 1) return std::nullopt;
  for (const char* name : kHelpNames)
    if (params[0] == name) return Usage();
  if (params[0] == "--version") return std::string("ZIRNO ") + kVersionText + "\n";
  return std::nullopt;
}
