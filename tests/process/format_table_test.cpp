// The help, the bash completion and the manual page name every format of
// the program's table, with its --to word and its extensions, and no other.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/process_runner.h"
#include "writer/document_formats.h"

namespace {

const std::string kSource = ZIRNO_SOURCE_DIR;

// "wp42|wp5|odt|html", or with another separator.
std::string Names(const char* separator) {
  std::string names;
  for (const FormatRow& row : Formats()) names += (names.empty() ? "" : separator) + std::string(row.name);
  return names;
}

// The help's line of each format: its word, its extensions, what it is.
TEST(FormatTable, TheHelpHasALineForEachFormat) {
  const std::string help = RunZirno({"--help"}).out;
  int formatLines = 0;
  std::istringstream lines(help.substr(help.find("\nFormats:") + 1));
  for (std::string line; std::getline(lines, line) && line != "";) {
    if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ') ++formatLines;
  }
  EXPECT_EQ(formatLines, static_cast<int>(Formats().size()));
  for (const FormatRow& row : Formats()) {
    SCOPED_TRACE(row.name);
    const std::size_t at = help.find("\n  " + std::string(row.name) + " ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
    for (std::string_view extension : row.extensions)
      if (!extension.empty()) {
        EXPECT_NE(line.find(" ." + std::string(extension) + " "), std::string::npos) << line;
      }
    EXPECT_NE(line.find(row.help), std::string::npos) << line;
    if (!row.dosExtension.empty()) {
      EXPECT_NE(line.find("." + std::string(row.dosExtension)), std::string::npos) << line;
    }
  }
}

TEST(FormatTable, CompletionOffersEachFormatForTo) {
  const ProcessResult r = RunTool({"bash", "-c", "source \"$0\"; _zirno_values --to; _zirno_values -t",
                                   kSource + "/scripts/zirno-completion.bash"});
  EXPECT_EQ(r.out, Names(" ") + "\n" + Names(" ") + "\n");
}

TEST(FormatTable, TheManualNamesEachFormatAndItsExtensions) {
  const ProcessResult page = RunTool({"env", "MANWIDTH=200", "man", "-l", kSource + "/doc/zirno.1"});
  EXPECT_NE(page.out.find("--to=" + Names("|") + "\n"), std::string::npos);
  for (const FormatRow& row : Formats()) {
    for (std::string_view extension : row.extensions)
      if (!extension.empty()) {
        EXPECT_NE(page.out.find("." + std::string(extension) + " "), std::string::npos) << extension;
      }
    if (!row.dosExtension.empty()) {
      EXPECT_NE(page.out.find("." + std::string(row.dosExtension)), std::string::npos) << row.dosExtension;
    }
  }
}

// A format of the Unix face alone has no name in the DOS face: an OUTPUT
// ending in its extension, cut to the DOS face's three letters, is a
// WordPerfect document as any other unknown extension makes.
TEST(FormatTable, TheDosFaceCannotReachAUnixOnlyFormat) {
  for (const FormatRow& row : Formats()) {
    if (!row.unixOnly) continue;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.dosExtension, "");
    EXPECT_EQ(row.dosChoice, "");
    const std::string extension(row.extensions[0]);
    std::string output = "out." + extension.substr(0, 3);
    TempDir dir;
    WriteFile(dir / "IN.TXT", ".HEAD 1  Heading\r\nText.\r\n");
    const ProcessResult r = RunZirno({"1", "IN.TXT", output, "/xR=50", "/TI=N", "/IH=N", "/ST=1"}, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ReadFile(dir / output).substr(0, 4), "\xFFWPC");
  }
}

}  // namespace
