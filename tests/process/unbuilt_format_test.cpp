// A program built without minizip, asked for OpenDocument: the run is
// refused by name before any file is touched, and no other writer stands in
// for the one it lacks. Only such a build compiles it.
#include <gtest/gtest.h>

#include "host/run_end.h"
#include "support/process_runner.h"
#include "writer/make_writer.h"

namespace {

// The whole message, every bell and line end included. Two tests compare their output with it for
// equality, so a change of wording or of the number of bells in the program must be made here too.
const std::string kRefusal =
    "\aThis ZIRNO was built without OpenDocument output; install libminizip-dev and build it again.\n\a\a\a\n";

TEST(UnbuiltFormat, AnOdtOutputIsRefusedNamingThePackage) {
  for (bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "an existing document" : "no document");
    TempDir dir;
    WriteFile(dir / "IN.TXT", ".HEAD 1  A\r\n\r\ntext\r\n");
    if (existing) WriteFile(dir / "out.odt", "the user's document");
    const ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, kBanner + kRefusal);
    if (existing) EXPECT_EQ(ReadFile(dir / "out.odt"), "the user's document");
    else EXPECT_FALSE(FileExists(dir / "OUT.ODT"));
  }
}

TEST(UnbuiltFormat, TheFactoryMakesNoWriterForIt) {
  Console console;
  ConsoleStartMemory(console, "");
  std::string document;
  ByteFile file;
  UseMemoryFile(file, &document);
  try {
    MakeWriter(DocumentFormat::Odt, file, console);
    ADD_FAILURE() << "a writer was made";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.exitCode, 3);
  }
  EXPECT_EQ(console.output, kRefusal);
  EXPECT_EQ(document, "");
}

TEST(UnbuiltFormat, TheUsageSaysAnOdtOutputIsRefused) {
  const ProcessResult r = RunZirno({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\n  odt    .odt        OpenDocument text (DOS face: OUTPUT ending in .ODT),\n"
                       "                     not in this build (it needs libminizip-dev)\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
