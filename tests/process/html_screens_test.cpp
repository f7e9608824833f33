// Pages as headless Chromium draws them, read from its screenshots: a
// centred title stands in the middle of the page and one that is not at the
// text's left edge, and with indented headings a heading of level 3 stands
// further right than one of level 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/html_tools.h"
#include "support/png_image.h"
#include "support/process_runner.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 500;
// Half an inch at the 96 pixels per inch that CSS draws with.
constexpr int kHalfInch = 48;

const std::string kOutline =
    ".HEAD 0   Riverside Walking Club\r\n"
    "\r\n"
    ".HEAD 1  First\r\n"
    ".HEAD 2  Second\r\n"
    ".HEAD 3  Third\r\n";

// The bands of text on the page's first screen: the title, then a heading a
// band.
std::vector<TextBand> Drawn(const std::vector<std::string>& options) {
  TempDir dir;
  WriteFile(dir / "IN.TXT", kOutline);
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.HTM", "/TI=Y", "/IH=Y", "/IT=N", "/ST=1", "/SH=1"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = RunZirno(args, "", {}, dir.path);
  if (run.exitCode != 0) return {};
  const std::string png = ChromiumScreenshot(dir / "OUT.HTM", dir.path, kWidth, kHeight);
  return png.empty() ? std::vector<TextBand>{} : TextBands(ReadPng(png));
}

TEST(HtmlScreens, ACentredTitleStandsInTheMiddleAndAnotherAtTheLeftEdge) {
  const std::vector<TextBand> centred = Drawn({"/CN=Y"});
  const std::vector<TextBand> left = Drawn({"/CN=N"});
  ASSERT_EQ(centred.size(), 4u) << "Chromium drew no title and three headings";
  ASSERT_EQ(left.size(), 4u);
  EXPECT_NEAR((centred[0].left + centred[0].right) / 2.0, kWidth / 2.0, 3);
  // Without centring the title starts where the headings' numbers start.
  EXPECT_NEAR(left[0].left, left[1].left, 3);
  EXPECT_GT(centred[0].left, left[0].left + kHalfInch);
}

TEST(HtmlScreens, ALevel3HeadingStandsFurtherRightThanALevel1One) {
  const std::vector<TextBand> bands = Drawn({"/CN=Y"});
  ASSERT_EQ(bands.size(), 4u);
  // Each level's number stands half an inch further in.
  EXPECT_NEAR(bands[2].left - bands[1].left, kHalfInch, 4);
  EXPECT_NEAR(bands[3].left - bands[1].left, 2 * kHalfInch, 4);
}

}  // namespace
