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

std::string Convert(const std::vector<std::string>& options, ProcessResult& run) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", kOutline);
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.WP"};
  args.insert(args.end(), options.begin(), options.end());
  run = RunZirno(args, "", {}, dir.path);
  return ReadFile(dir / "out.wp");
}

const std::string HR = Byte(HardReturn);

TEST(DocumentBytes, Wp42) {
  ProcessResult run;
  std::string doc = Convert({"/TI=Y", "/CN=Y", "/IH=Y", "/IT=N", "/ST=1", "/PN=F", "/xP=Y"}, run);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  auto number = Wp42ParagraphNumber;
  number[1] = 0x81;  // level 2 lowered to 1, fixed numbering
  EXPECT_EQ(Hex(doc), Hex(Code(Wp42CenterCode) + "Title" + HR + Byte(CenterEnd) + HR + Code(Wp42ProtectOn) + "\t" +
                          Code(number) + Code(Wp42IndentCode) + "Heading" + HR + Code(Wp42IndentEnd) +
                          Code(Wp42ProtectOff) + HR + "Text with a note" + Code(Wp42FootnoteStart) + "Note." +
                          Byte(Wp42FootnoteEnd) + " here." + HR));
  EXPECT_NE(run.out.find("\aDONE\nWARNING!\n"), std::string::npos);
}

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
