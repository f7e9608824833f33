// A program built without minizip, asked for OpenDocument: the run is
// refused by name before any file is touched. Other builds skip it.
#include <gtest/gtest.h>

#include "support/process_runner.h"
#include "writer/odt_available.h"

namespace {

TEST(UnbuiltFormat, AnOdtOutputIsRefusedNamingThePackage) {
  if (kOdtAvailable) GTEST_SKIP() << "this build writes OpenDocument";
  for (bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "an existing document" : "no document");
    TempDir dir;
    WriteFile(dir / "IN.TXT", ".HEAD 1  A\r\n\r\ntext\r\n");
    if (existing) WriteFile(dir / "out.odt", "the user's document");
    const ProcessResult r = RunZirno({"1", "IN.TXT", "OUT.ODT", "/TI=N", "/IH=N", "/ST=1"}, "", {}, dir.path);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, kBanner +
                         "\aThis ZIRNO was built without OpenDocument output; install libminizip-dev and build it "
                         "again.\n\a\a\a\n");
    if (existing) EXPECT_EQ(ReadFile(dir / "out.odt"), "the user's document");
    else EXPECT_FALSE(FileExists(dir / "OUT.ODT"));
  }
}

TEST(UnbuiltFormat, TheUsageSaysAnOdtOutputIsRefused) {
  if (kOdtAvailable) GTEST_SKIP() << "this build writes OpenDocument";
  const ProcessResult r = RunZirno({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("(option /xR=50); an\nOUTPUT ending in .ODT is refused: this build has no OpenDocument "
                       "(libminizip-dev). Names are DOS\nnames:"),
            std::string::npos)
      << r.out;
}

}  // namespace
