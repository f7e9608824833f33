// Option parameters from the fourth on: which setting each fixes, the values
// it accepts, and how a bad one stops the run.
#include "settings/command_options.h"

#include <gtest/gtest.h>

#include <functional>

#include "settings_fixture.h"
#include "text/utf8_cp437.h"

namespace {

// Feeds option parameters to ReadOptions and checks the settings, the screen and the way the run
// ends. A table row holds the options, a function that reduces the settings to one number, and the
// value expected; one parameterized test runs the rows. Run gives -1 when reading goes on and the
// exit code when a bad parameter stops it. The tests after the table cover what does not fit a
// row: version warnings, the configuration file name, and the bad parameters.
struct OptionCase {
  const char* name;
  std::vector<std::string> options;
  // Returns int so that flags, numbers and enum comparisons share one table; a row that joins
  // conditions gives 1 when they all hold.
  std::function<int(const ConversionSettings&)> field;
  int expected;
  bool ConversionSettings::*given = nullptr;  // the flag the options must have set
};

using S = ConversionSettings;

const OptionCase kOptionCases[] = {
    {"HeadingsIndentedYes", {"/IH=Y"}, [](auto& s) { return int{s.headingsIndented}; }, 1, &S::headingsIndentedGiven},
    {"HeadingsIndentedNo", {"/ih=n"}, [](auto& s) { return int{s.headingsIndented}; }, 0, &S::headingsIndentedGiven},
    {"AnySwitchAndSeparator", {"-IH:y"}, [](auto& s) { return int{s.headingsIndented}; }, 1},
    {"ValueWordUsesFirstLetter", {"/IH=YES"}, [](auto& s) { return int{s.headingsIndented}; }, 1},
    {"HeadingSpacing", {"/SH=2"}, [](auto& s) { return int{s.headingSpacing}; }, 2, &S::headingSpacingGiven},
    {"TextSpacing", {"/ST=1"}, [](auto& s) { return int{s.textSpacing}; }, 1, &S::textSpacingGiven},
    {"TextIndentIsIT", {"/IT=Y"}, [](auto& s) { return s.textIndented && s.title == TitleChoice::Unsaid; }, 1, &S::textIndentedGiven},
    {"TIIsTheTitleKey", {"/TI=Y"}, [](auto& s) { return s.title == TitleChoice::Title && !s.textIndentedGiven; }, 1},
    {"TitleNo", {"/TI=N"}, [](auto& s) { return s.title == TitleChoice::NoTitle; }, 1},
    {"LaterTitleWins", {"/TI=N", "/TI=Y"}, [](auto& s) { return s.title == TitleChoice::Title; }, 1},
    {"ProtectAnySubLetter", {"/ZP=Y"}, [](auto& s) { return int{s.protectHeadings}; }, 1,
     &S::protectGiven},
    {"CenterTitle", {"/CN=Y"}, [](auto& s) { return int{s.centerTitle}; }, 1, &S::centerTitleGiven},
    {"NumberingFixed", {"/PN=f"}, [](auto& s) { return s.numbering == NumberingMode::Fixed; }, 1, &S::numberingGiven},
    {"NumberingAutomatic", {"/PN=F", "/PN=A"}, [](auto& s) { return s.numbering == NumberingMode::Fixed; }, 0},
    {"UnderlineLetterUpperCased", {"/x1=x"}, [](auto& s) { return Cp437ByteOf(s.underlineOn); }, 'X', &S::underlineOnGiven},
    {"UnderlineDecimal", {"/x2=\\126"}, [](auto& s) { return Cp437ByteOf(s.underlineOff); }, '~', &S::underlineOffGiven},
    {"UnderlineHex", {"/x1=\\$7e"}, [](auto& s) { return Cp437ByteOf(s.underlineOn); }, '~'},
    {"UnderlineNegativeLowByte", {"/x1=\\-1"}, [](auto& s) { return Cp437ByteOf(s.underlineOn); }, 0xFF},
    {"Version50", {"/xR=50"}, [](auto& s) { return s.version == WpVersion::Wp50; }, 1, &S::versionGiven},
    {"VersionReadsTwoCharacters", {"/xR=500"}, [](auto& s) { return s.version == WpVersion::Wp50; }, 1},
    {"LaterVersionWins", {"/xR=50", "/xR=42"}, [](auto& s) { return s.version == WpVersion::Wp42; }, 1},
    {"LaterOptionWins", {"/IH=Y", "/IH=N"}, [](auto& s) { return int{s.headingsIndented}; }, 0},
};

class CommandOptionCase : public testing::TestWithParam<OptionCase> {};

TEST_P(CommandOptionCase, SetsItsSetting) {
  SettingsRun run(GetParam().options);
  EXPECT_EQ(run.Run(ReadOptions), -1) << run.screen();
  EXPECT_EQ(GetParam().field(run.settings()), GetParam().expected);
  // Rows without a flag pointer leave the flag unchecked; following a null member pointer would be
  // undefined.
  if (GetParam().given) {
    EXPECT_TRUE(run.settings().*GetParam().given);
  }
  EXPECT_EQ(run.screen(), "");
}

// The row name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(CommandOptions, CommandOptionCase, testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandOptions, OtherVersionsWarnAndTakeFourTwo) {
  for (const char* option : {"/xR=4", "/xR", "/xR=", "/xR=5X", "/xR=-5"}) {
    // Version 5.0 is chosen first, so that 4.2 can only come from the second option and not from a
    // starting value.
    SettingsRun run({"/xR=50", option});
    EXPECT_EQ(run.Run(ReadOptions), -1) << option;
    EXPECT_EQ(run.settings().version, WpVersion::Wp42) << option;
    EXPECT_TRUE(run.settings().versionGiven) << option;
    EXPECT_EQ(run.screen(), "Unknown WP Version chosen; assuming 4.2\n") << option;
  }
}

TEST(CommandOptions, ConfigFileNameIsUpperCasedWithBackslashes) {
  SettingsRun run({"/xF=sub/my.cnf"});
  EXPECT_EQ(run.Run(ReadOptions), -1);
  EXPECT_EQ(run.settings().configFileName.Str(), "SUB\\MY.CNF");
}

TEST(CommandOptions, ConfigFileNameKeepsSixtyFourCharacters) {
  // 70 letters go in and 64 stay, the same limit as for input and output names.
  SettingsRun run({"/xF=" + std::string(70, 'a')});
  EXPECT_EQ(run.Run(ReadOptions), -1);
  EXPECT_EQ(run.settings().configFileName.Str(), std::string(64, 'A'));
}

TEST(CommandOptions, ConfigFileOptionWithoutNameLeavesItEmpty) {
  SettingsRun run({"/xF"});
  EXPECT_EQ(run.Run(ReadOptions), -1);
  EXPECT_EQ(run.settings().configFileName.Str(), "");
}

// Missing values, unknown keys and values out of range end alike, with code 3. Character codes
// stop at 255, so \256 is refused, and \24x is not read as 24. The blank after \126 is an error
// here, although a configuration line may end in blanks.
TEST(CommandOptions, BadParametersStopTheRunThroughAbort) {
  for (const char* option : {"/xQ=Y", "/XH=Y", "/XT=1", "/XN=Y", "/IH=X", "/IH", "/IH=", "/I", "", "/SH=3", "/ST=0",
                             "/PN=B", "/TI=x", "/x1", "/x1=", "/x1=\\", "/x1=\\300", "/x2=\\24x", "/x2=\\256",
                             "/x1=\\126 "}) {
    SettingsRun run({option});
    EXPECT_EQ(run.Run(ReadOptions), 3) << option;
    // The message repeats the parameter in upper case, so "/TI=x" must appear as "/TI=X".
    ShortString upper{255, option};
    UpperString(upper);
    EXPECT_EQ(run.screen(), "\aError in command line. Bad parameter is " + upper.Str() + "\n\a\a\a\n") << option;
    EXPECT_TRUE(run.pauses) << option;
  }
}

TEST(CommandOptions, OptionsBeforeABadOneAreApplied) {
  // Parameters are applied one by one from the left: /IH is set before /Q stops the run, and /IT
  // is never reached.
  SettingsRun run({"/IH=Y", "/Q=1", "/IT=Y"});
  EXPECT_EQ(run.Run(ReadOptions), 3);
  EXPECT_TRUE(run.settings().headingsIndented);
  EXPECT_FALSE(run.settings().textIndentedGiven);
}

}  // namespace
