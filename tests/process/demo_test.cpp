// make demo's script through the shell: every example converted to 5.0, 4.2,
// a web page and, when the program writes them, OpenDocument and Word, each
// document named.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/process_runner.h"
#include "writer/odt_available.h"

namespace {

// ExpectDemo checks these names and no others, so an example missing from this list would go
// untested.
const char* const kExamples[] = {"guide", "lecture", "marks", "memo", "report"};

// scripts/demo.sh run from the source folder for a build folder that holds
// only the program.
ProcessResult RunDemo(const TempDir& build) {
  // The second "sh" fills $0, which makes the source folder $1 and the build folder $2. The script
  // runs after the cd, so a relative build path would be looked up from the source folder.
  return RunTool({"sh", "-c", "cd \"$1\" && ./scripts/demo.sh \"$2\"", "sh", ZIRNO_SOURCE_DIR, build.path});
}

void ExpectDemo(const TempDir& build, bool odt) {
  const ProcessResult r = RunDemo(build);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  const std::string demo = build / "demo/";
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    const std::string n = name;
    const std::string page = demo + n + ".htm (a web page) and " + demo + n + ".md (Markdown), from examples/" + n + ".txt\n";
    const std::string line = odt ? "  " + demo + n + ".wp5 (WordPerfect 5.0), " + demo + n + ".wp (4.2), " + demo + n +
                                       ".odt (OpenDocument), " + demo + n + ".docx (Word), " + page
                                 : "  " + demo + n + ".wp5 (WordPerfect 5.0), " + demo + n + ".wp (4.2), " + page;
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(demo + n + ".wp5").substr(0, 4), "\xFFWPC");
    EXPECT_TRUE(FileExists(demo + n + ".wp"));
    EXPECT_EQ(ReadFile(demo + n + ".htm").substr(0, 15), "<!DOCTYPE html>");
    EXPECT_EQ(ReadFile(demo + n + ".md"), ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/tests/golden/" + n + ".md"));
    EXPECT_NE(r.out.find("  " + demo + n + ".opml (an outline for outliners), from examples/" + n + ".txt\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(demo + n + ".opml").substr(0, 5), "<?xml");
    for (const std::string package : {".odt", ".docx"}) {
      if (odt) EXPECT_EQ(ReadFile(demo + n + package).substr(0, 4), "PK\x03\x04");
      else EXPECT_FALSE(FileExists(demo + n + package));
    }
  }
  EXPECT_EQ(r.out.find("No OpenDocument") == std::string::npos, odt) << r.out;
}

TEST(Demo, ConvertsEveryExampleToEachFormatTheProgramWrites) {
  TempDir build;
  ASSERT_EQ(symlink(ZIRNO_BINARY, (build / "zirno").c_str()), 0);
  ExpectDemo(build, kOdtAvailable);
}

TEST(Demo, AProgramWithoutOpenDocumentWritesWordPerfectAndSaysWhy) {
  TempDir build;
  // Stands in for a build without OpenDocument: an argument ending in .odt prints the message to
  // stderr and exits with 2, and other calls are handed to the real program with their arguments
  // unchanged. This case therefore runs whatever kOdtAvailable says.
  WriteFile(build / "zirno",
            "#!/bin/sh\n"
            "for a; do case $a in *.odt) echo 'zirno: this zirno was built without OpenDocument text output; "
            "install libminizip-dev and build it again, or give --to wp5' >&2; exit 2 ;; esac; done\n"
            "exec '" ZIRNO_BINARY "' \"$@\"\n");
  chmod((build / "zirno").c_str(), 0755);
  ExpectDemo(build, false);
}

}  // namespace
