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
#include "support/shared_render.h"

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

// The page converted with the options, in a folder of its own; empty when
// the run wrote none.
std::string Page(const TempDir& dir, const std::vector<std::string>& options) {
  WriteFile(dir / "IN.TXT", kOutline);
  std::vector<std::string> args = {"1", "IN.TXT", "OUT.HTM", "/TI=Y", "/IH=Y", "/IT=N", "/ST=1", "/SH=1"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = RunZirno(args, "", {}, dir.path);
  return run.exitCode == 0 ? dir / "OUT.HTM" : std::string();
}

// The bands of text on each page's first screen: the title, then a heading a
// band. Chromium draws both pages in one screenshot.
class HtmlScreens : public SharedRender<HtmlScreens> {
 protected:
  static void SetUpTestSuite() {
    TempDir centredDir;
    TempDir leftDir;
    const std::string centred = Page(centredDir, {"/CN=Y"});
    const std::string left = Page(leftDir, {"/CN=N"});
    centred_ = new std::vector<TextBand>;
    left_ = new std::vector<TextBand>;
    if (centred.empty() || left.empty() || !ToolsThere({"chromium"})) return;
    const std::string png = ChromiumScreenshots({centred, left}, centredDir.path, kWidth, kHeight);
    if (png.empty()) return;
    const GreyImage both = ReadPng(png);
    *centred_ = TextBands(Rows(both, 0, kHeight));
    *left_ = TextBands(Rows(both, kHeight, kHeight));
  }
  static void TearDownTestSuite() {
    delete left_;
    delete centred_;
  }

  static std::vector<TextBand>* centred_;
  static std::vector<TextBand>* left_;
};

std::vector<TextBand>* HtmlScreens::centred_ = nullptr;
std::vector<TextBand>* HtmlScreens::left_ = nullptr;

TEST_F(HtmlScreens, ACentredTitleStandsInTheMiddleAndAnotherAtTheLeftEdge) {
  const std::vector<TextBand>& centred = *centred_;
  const std::vector<TextBand>& left = *left_;
  ASSERT_EQ(centred.size(), 4u) << "Chromium drew no title and three headings";
  ASSERT_EQ(left.size(), 4u);
  EXPECT_NEAR((centred[0].left + centred[0].right) / 2.0, kWidth / 2.0, 3);
  // Without centring the title starts where the headings' numbers start.
  EXPECT_NEAR(left[0].left, left[1].left, 3);
  EXPECT_GT(centred[0].left, left[0].left + kHalfInch);
}

TEST_F(HtmlScreens, ALevel3HeadingStandsFurtherRightThanALevel1One) {
  const std::vector<TextBand>& bands = *centred_;
  ASSERT_EQ(bands.size(), 4u);
  // Each level's number stands half an inch further in.
  EXPECT_NEAR(bands[2].left - bands[1].left, kHalfInch, 4);
  EXPECT_NEAR(bands[3].left - bands[1].left, 2 * kHalfInch, 4);
}

}  // namespace
