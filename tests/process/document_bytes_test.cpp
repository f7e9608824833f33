// A small outline converted by the program as a process, each document
// compared byte for byte with one built from the code tables.
#include <gtest/gtest.h>

#include "support/conversion_harness.h"
#include "support/process_runner.h"
#include "writer/wp5_prefix.h"
#include "writer/wp_codes.h"

namespace {

const std::string kOutline =
    ".HEAD 0   Title\r\n"
    "\r\n"
    ".HEAD 2  Heading\r\n"
    "\r\n"
    "Text with a note@** Note.\\ here.\r\n";

std::string Convert(const std::vector<std::string>& options, ProcessResult& run, const std::string& config = {}) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", kOutline);
  if (!config.empty()) WriteFile(dir / "zirno.cnf", config);
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP"};
  args.insert(args.end(), options.begin(), options.end());
  run = RunZirno(args, "", {}, dir.path);
  return ReadFile(dir / "out.wp");
}

const std::string HR = Byte(HardReturn);

class DocumentBytes42 : public testing::TestWithParam<bool> {};

// The same layout from options, or from the configuration file.
TEST_P(DocumentBytes42, FromOptionsOrConfiguration) {
  ProcessResult run;
  std::string doc = GetParam() ? Convert({"/TI=Y", "/CN=Y", "/IH=Y", "/IT=N", "/ST=1", "/PN=F", "/xP=Y"}, run)
                               : Convert({}, run, "TI Y\r\nCN Y\r\nIH Y\r\nIT N\r\nST 1\r\nPN F\r\n P Y\r\n R 42\r\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  auto number = Wp42ParagraphNumber;
  number[1] = 0x81;  // level 2 lowered to 1, fixed numbering
  EXPECT_EQ(Hex(doc), Hex(Code(Wp42CenterCode) + "Title" + HR + Byte(CenterEnd) + HR + Code(Wp42ProtectOn) + "\t" +
                          Code(number) + Code(Wp42IndentCode) + "Heading" + HR + Code(Wp42IndentEnd) +
                          Code(Wp42ProtectOff) + HR + "Text with a note" + Code(Wp42FootnoteStart) + "Note." +
                          Byte(Wp42FootnoteEnd) + " here." + HR));
  EXPECT_NE(run.out.find("\aDONE\nWARNING!\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DocumentBytes, DocumentBytes42, testing::Bool());

TEST(DocumentBytes, Wp5) {
  ProcessResult run;
  std::string doc = Convert({"/TI=Y", "/CN=N", "/IH=N", "/ST=2", "/SH=1", "/PN=A", "/xR=50"}, run);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  auto number = Wp5ParagraphNumber;
  number[Wp5ParagraphNumberLevelField] = 0x01;
  auto spacing = Wp5SpacingCode;
  spacing[Wp5SpacingNewField + 1] = 2;
  auto single = Wp5SpacingCode;
  single[Wp5SpacingNewField + 1] = 1;
  auto start = Wp5FootnoteStart;
  start[2] = 5 + 20;
  auto end = Wp5FootnoteEnd;
  end[0] = 5 + 20;
  EXPECT_EQ(Hex(doc), Hex(Code(BuildWp5Prefix()) + Code(spacing) + "Title" + HR + HR + Code(single) + Code(number) + Code(Wp5IndentCode) +
                          "Heading" + HR + Code(Wp5IndentEnd) + HR + Code(spacing) + "Text with a note" +
                          Code(start) + "Note." + Code(end) + " here." + HR));
  EXPECT_TRUE(run.out.size() >= 6 && run.out.substr(run.out.size() - 6) == "\aDONE\n") << run.out;
}

}  // namespace
