// A small outline converted by the program as a process, each document
// compared byte for byte with one built from the code tables.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "support/expected_codes.h"

namespace {

// The heading skips from level 0 to level 2, so both documents also show the lowering. The
// footnote opens at @** and ends at the single backslash that the doubled one stands for.
const std::string kOutline =
    ".HEAD 0   Title\r\n"
    "\r\n"
    ".HEAD 2  Heading\r\n"
    "\r\n"
    "Text with a note@** Note.\\ here.\r\n";

// The program runs inside the temporary folder, so the bare file names and zirno.cnf are found
// there. An empty config writes no file. Callers check run.exitCode before they compare the
// returned bytes.
std::string Convert(const std::vector<std::string>& options, ProcessResult& run, const std::string& config = {}) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", kOutline);
  if (!config.empty()) WriteFile(dir / "zirno.cnf", config);
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP"};
  args.insert(args.end(), options.begin(), options.end());
  run = RunZirno(args, "", {}, dir.path);
  return ReadFile(dir / "OUT.WP");
}

const std::string kHr = wp42::kHardReturn;

// True passes the layout as options, false through zirno.cnf.
class DocumentBytes42 : public testing::TestWithParam<bool> {};

// The same layout from options, or from the configuration file.
TEST_P(DocumentBytes42, FromOptionsOrConfiguration) {
  ProcessResult run;
  // The options name no version and so rely on the default of 4.2, while the configuration sets R
  // 42 itself.
  std::string doc = GetParam() ? Convert({"/TI=Y", "/CN=Y", "/IH=Y", "/IT=N", "/ST=1", "/PN=F", "/xP=Y"}, run)
                               : Convert({}, run, "TI Y\r\nCN Y\r\nIH Y\r\nIT N\r\nST 1\r\nPN F\r\n P Y\r\n R 42\r\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Level 2 lowered to 1, fixed numbering.
  EXPECT_EQ(Hex(doc), Hex(wp42::kCenter + "Title" + kHr + wp42::kCenterEnd + kHr + wp42::kProtectOn + "\t" +
                          wp42::Number(0x81) + wp42::kIndent + "Heading" + kHr + wp42::kIndentEnd +
                          wp42::kProtectOff + kHr + "Text with a note" + wp42::kFootnoteStart + "Note." +
                          wp42::kFootnoteEnd + " here." + kHr));
  EXPECT_NE(run.out.find("\aDONE\nWARNING!\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DocumentBytes, DocumentBytes42, testing::Bool());

TEST(DocumentBytes, Wp5) {
  ProcessResult run;
  std::string doc = Convert({"/TI=Y", "/CN=N", "/IH=N", "/ST=2", "/SH=1", "/PN=A", "/xR=50"}, run);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Body text has spacing 2 and headings 1, so the spacing code changes before the heading and
  // back after it. With /PN=A the number code is 0x01, where fixed numbering gives 0x81 in the 4.2
  // test.
  EXPECT_EQ(Hex(doc), Hex(wp5::kPrefix + wp5::kSpacing2 + "Title" + kHr + kHr + wp5::kSpacing1 + wp5::Number(0x01) +
                          wp5::kIndent + "Heading" + kHr + wp5::kIndentEnd + kHr + wp5::kSpacing2 + "Text with a note" +
                          wp5::Footnote("Note.") + " here." + kHr));
  // The size test comes first because size() - 6 would wrap on shorter output and substr would
  // throw. Ending at DONE also shows that no 4.2 warning follows.
  EXPECT_TRUE(run.out.size() >= 6 && run.out.substr(run.out.size() - 6) == "\aDONE\n") << run.out;
}

}  // namespace
