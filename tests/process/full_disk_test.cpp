// A document written to a small file system that fills up part way: the run
// reports the failure with its number, and the file keeps what fitted, in
// order.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "support/small_file_system.h"

namespace {

TEST(FullDisk, ReportsNumber101AndKeepsWhatFitted) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  SmallFileSystem small;
  ASSERT_TRUE(small.mounted);
  // 9 KB of accented letters pass the free-space check but grow to 36 KB of
  // character codes in 5.0.
  std::string outline = ".HEAD 1  Full\r\n";
  for (int i = 0; i < 90; ++i) outline += "\r\n" + std::string(100, '\x82') + "\r\n";
  TempDir c;
  WriteFile(c / "IN.TXT", outline);
  ProcessResult r = RunZirno({"1", "IN.TXT", "D:\\OUT.WP", "/TI=N", "/IH=N", "/ST=1", "/xR=50"}, "",
                             {{"ZIRNO_DRIVE_C", c.path}, {"ZIRNO_DRIVE_D", small.dir.path}}, c.path);
  EXPECT_EQ(r.exitCode, 101);
  EXPECT_NE(r.out.find("\n\aUnrecognized error. Aborting.\nError code is 101\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("DONE"), std::string::npos);

  const std::string written = ReadFile(small.dir / "OUT.WP");
  ConversionResult whole = ConvertInMemory(outline, [](ConversionSettings& s) {
    s.version = WpVersion::Wp50, s.textSpacing = 1, s.numbering = NumberingMode::Fixed;
  });
  ASSERT_GT(whole.document.size(), 16384u);
  EXPECT_GE(written.size(), 4096u);
  EXPECT_LT(written.size(), whole.document.size());
  EXPECT_EQ(Difference(written, whole.document.substr(0, written.size())), "");
}

}  // namespace
