// A program built without minizip, asked for OpenDocument: the run is
// refused by name before any file is touched, and no other writer stands in
// for the one it lacks. Other builds skip it.
#include <gtest/gtest.h>

#include "host/run_end.h"
#include "support/process_runner.h"
#include "writer/make_writer.h"
#include "writer/odt_available.h"

namespace {

const std::string kRefusal =
    "\aThis ZIRNO was built without OpenDocument output; install libminizip-dev and build it again.\n\a\a\a\n";

TEST(UnbuiltFormat, AnOdtOutputIsRefusedNamingThePackage) {
  if (kOdtAvailable) GTEST_SKIP() << "this build writes OpenDocument";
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
  if (kOdtAvailable) GTEST_SKIP() << "this build writes OpenDocument";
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
  if (kOdtAvailable) GTEST_SKIP() << "this build writes OpenDocument";
  const ProcessResult r = RunZirno({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("An OUTPUT ending in .HTM gets a web page; one ending in .ODT\nis refused: this build has no "
                       "OpenDocument (libminizip-dev).\n\nOptions"),
            std::string::npos)
      << r.out;
}

}  // namespace
