// Configuration lines: keys in either case, values, which line wins, options
// that make a line be skipped, and the bad lines that stop the run.
#include "settings/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "settings/command_options.h"
#include "settings_fixture.h"
#include "text/utf8_cp437.h"

namespace {

// Writes small configuration files, lets ReadConfig read them, alone or after ReadOptions, and
// checks the settings that result. A line has its key in the first two columns, a separator in the
// third and the value from the fourth on. The two readers share the "given" flags in the settings:
// a setting already marked is not changed by a later line, which is how options beat the file. The
// remaining tests cover which file is read, when a missing one is accepted, and how a bad line
// ends the run.
struct ConfigCase {
  const char* name;
  std::string file;
  std::function<int(const ConversionSettings&)> field;
  int expected;
  // Empty by default, so rows that need no options can leave it out.
  std::vector<std::string> options = {};
};

// Options first, then the file, as the settling sequence reads them.
int ReadOptionsAndFile(RunContext& ctx) {
  // Must run first: it marks the settings that the file may no longer change and stores the name
  // of the file to read.
  ReadOptions(ctx);
  ReadConfig(ctx);
  // Not an exit code: Run reports -1 for a function that returns normally, while a stop inside
  // either reader reaches it with its own code.
  return 0;
}

const ConfigCase kConfigCases[] = {
    {"LowerCaseKey", "ih Y\r\n", [](auto& s) { return s.headingsIndented && s.headingsIndentedGiven; }, 1},
    {"WordValue", "IH Yes\r\n", [](auto& s) { return int{s.headingsIndented}; }, 1},
    {"NoStillGiven", "IH No\r\n", [](auto& s) { return !s.headingsIndented && s.headingsIndentedGiven; }, 1},
    {"BlankSubLetter", " P=Y\r\n", [](auto& s) { return s.protectHeadings && s.protectGiven; }, 1},
    {"TIIsTheTitleKey", "TI=y\r\n", [](auto& s) { return s.title == TitleChoice::Title && !s.textIndentedGiven; }, 1},
    {"TitleNo", "TI=n\r\n", [](auto& s) { return s.title == TitleChoice::NoTitle; }, 1},
    {"FirstTitleLineWins", "TI=n\r\nTI=y\r\n", [](auto& s) { return s.title == TitleChoice::NoTitle; }, 1},
    {"ITIsTextIndent", "IT Y\r\n", [](auto& s) { return s.textIndented && s.textIndentedGiven; }, 1},
    {"HeadingSpacing", "SH 2 double\r\n", [](auto& s) { return s.headingSpacingGiven ? s.headingSpacing : 0; }, 2},
    {"TextSpacing", "st:1\r\n", [](auto& s) { return s.textSpacingGiven ? s.textSpacing : 0; }, 1},
    {"CenterTitle", "CN y\r\n", [](auto& s) { return s.centerTitle && s.centerTitleGiven; }, 1},
    {"NumberingFixed", "pn f\r\n", [](auto& s) { return s.numberingGiven && s.numbering == NumberingMode::Fixed; }, 1},
    // Lines for keys 1, 2 and R never mark their setting given.
    {"UnderlineDecimal", "U2=\\244\r\n", [](auto& s) { return s.underlineOffGiven ? 0 : Cp437ByteOf(s.underlineOff); }, 0xF4},
    {"UnderlineTrailingBlanks", " 1 \\126   \r\n", [](auto& s) { return Cp437ByteOf(s.underlineOn); }, '~'},
    {"UnderlineHex", " 1 \\$7E\r\n", [](auto& s) { return Cp437ByteOf(s.underlineOn); }, '~'},
    {"UnderlineLowerCaseKept", " 1 x\r\n", [](auto& s) { return Cp437ByteOf(s.underlineOn); }, 'x'},
    {"Version50TrailingBlanks", "xR 50   \r\n", [](auto& s) { return !s.versionGiven && s.version == WpVersion::Wp50; }, 1},
    {"LastUnderlineLineWins", " 1 a\r\nU1=b\r\n", [](auto& s) { return Cp437ByteOf(s.underlineOn); }, 'b'},
    {"LastOffLineWins", " 2 a\r\n 2 \\66\r\n", [](auto& s) { return Cp437ByteOf(s.underlineOff); }, 'B'},
    {"LastVersionLineWins", " R 42\r\n R 50\r\n", [](auto& s) { return s.version == WpVersion::Wp50; }, 1},
    {"FirstIHLineWins", "IH Y\r\nIH N\r\n", [](auto& s) { return int{s.headingsIndented}; }, 1},
    {"LaterInvalidLineSkipped", "IH Y\r\nIH X\r\n", [](auto& s) { return int{s.headingsIndented}; }, 1},
    {"EmptyLinesSkipped", "\r\n\r\nIT Y\r\n\r\n", [](auto& s) { return int{s.textIndented}; }, 1},
    {"LoneCRAndLF", "IH Y\rIT Y\nCN Y",
     [](auto& s) { return s.headingsIndented && s.textIndented && s.centerTitle; }, 1},
    {"PastColumn258Ignored", "IH Y" + std::string(300, 'Q') + "\r\nIT Y\r\n",
     [](auto& s) { return s.headingsIndented && s.textIndented; }, 1},
    {"OptionBeatsLine", "IH Y\r\n", [](auto& s) { return int{s.headingsIndented}; }, 0, {"/IH=N"}},
    {"OptionSkipsInvalidLine", "IH X\r\nSH 9\r\n", [](auto& s) { return s.headingsIndented && s.headingSpacing == 1; },
     1, {"/IH=Y", "/SH=1"}},
    {"OptionSkipsUnderlineLine", " 1 \\999\r\n", [](auto& s) { return Cp437ByteOf(s.underlineOn); }, 'A', {"/x1=a"}},
    {"OptionSkipsVersionLine", " R 50\r\n", [](auto& s) { return s.version == WpVersion::Wp42; }, 1, {"/xR=42"}},
};

class ConfigLineCase : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigLineCase, SetsItsSetting) {
  SettingsRun run(GetParam().options);
  // The file has to be there before Run, which does the reading.
  run.WriteConfig(GetParam().file);
  EXPECT_EQ(run.Run(ReadOptionsAndFile), -1) << run.screen();
  EXPECT_EQ(GetParam().field(run.settings()), GetParam().expected);
  EXPECT_EQ(run.screen(), "");
}

INSTANTIATE_TEST_SUITE_P(ConfigFile, ConfigLineCase, testing::ValuesIn(kConfigCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigFile, OtherVersionsWarnAndTakeFourTwo) {
  // The whole value counts here, so "500" is unknown, while the option /xR=500 reads two
  // characters and takes 5.0. A missing value also gives the warning and not a bad line.
  for (const char* line : {"xR 5.0", "xR 4.2", "xR 500", "xR", "xR ", "xR abc"}) {
    SettingsRun run;
    // Starting from 5.0 shows that the second line really sets 4.2.
    run.WriteConfig(std::string(" R 50\r\n") + line + "\r\n");
    EXPECT_EQ(run.Run(ReadConfig), -1) << line;
    EXPECT_EQ(run.settings().version, WpVersion::Wp42) << line;
    EXPECT_EQ(run.screen(), "Unknown WP Version chosen; assuming 4.2\n") << line;
  }
}

TEST(ConfigFile, MissingFileChangesNothing) {
  SettingsRun run;
  EXPECT_EQ(run.Run(ReadConfig), -1);
  EXPECT_EQ(run.screen(), "");
  EXPECT_FALSE(run.settings().headingsIndentedGiven);
}

TEST(ConfigFile, NameFoundWhateverItsCase) {
  SettingsRun run;
  run.WriteConfig("IH Y\r\n", "ZIRNO.CNF");
  EXPECT_EQ(run.Run(ReadConfig), -1);
  EXPECT_TRUE(run.settings().headingsIndented);
}

TEST(ConfigFile, OptionNamesAnotherFileInAFolder) {
  // The option stores the name as CONF\OTHER.CNF, which must still reach the lower-case folder and
  // file.
  SettingsRun run({"/IH=N", "/xF=conf/other.cnf"});
  std::filesystem::create_directory(run.dir / "conf");
  run.WriteConfig("IT Y\r\n", "conf/other.cnf");
  // Also writes the file under its usual name; its ST line must have no effect once another file
  // is named.
  run.WriteConfig("ST 1\r\n");
  EXPECT_EQ(run.Run(ReadOptionsAndFile), -1);
  EXPECT_TRUE(run.settings().textIndented);
  EXPECT_FALSE(run.settings().textSpacingGiven);
}

TEST(ConfigFile, EmptyNameIsAnAbsentFile) {
  // An empty name does not fall back to the usual file, which is present here and would set IH.
  SettingsRun run({"/xF"});
  run.WriteConfig("IH Y\r\n");
  EXPECT_EQ(run.Run(ReadOptionsAndFile), -1);
  EXPECT_FALSE(run.settings().headingsIndentedGiven);
  EXPECT_EQ(run.screen(), "");
}

TEST(ConfigFile, OnlyAFileThatIsNotThereIsNoError) {
  struct Case {
    const char* option;
    int exitCode;  // -1: the run goes on
  };
  // A missing file, a missing folder and an unknown drive all count as absent, and the run goes
  // on. A name that exists but cannot be read as a file stops it with 5, and without a message.
  const Case cases[] = {
      {"/xF=NONE.CNF", -1},
      {"/xF=NONE\\A.CNF", -1},
      {"/xF=Q:\\A.CNF", -1},
      {"/xF=CONF", 5},  // a folder is there but is no file
  };
  for (const Case& c : cases) {
    SettingsRun run({c.option});
    std::filesystem::create_directory(run.dir / "conf");
    EXPECT_EQ(run.Run(ReadOptionsAndFile), c.exitCode) << c.option;
    EXPECT_EQ(run.screen(), "") << c.option;
  }
}

TEST(ConfigFile, BadLinesEndTheRunAtOnce) {
  struct BadLine {
    std::string line;
    std::string shown;
  };
  // A line of blanks is bad, although an empty one is skipped. "1 x" fails because the digit
  // belongs in the second column, and xF works as an option but not as a line. The message usually
  // shows the line as read, but for key 2 the blanks after the value are already cut off: " 2 \256
  // " appears as " 2 \256".
  const BadLine cases[] = {
      {"   ", "   "},
      {"X", "X"},
      {"IH", "IH"},
      {"IH ", "IH "},
      {"QX Y", "QX Y"},
      {"XH Y", "XH Y"},
      {"xT 1", "xT 1"},
      {"xN Y", "xN Y"},
      {"IH Q", "IH Q"},
      {"SH 3", "SH 3"},
      {"PN B", "PN B"},
      {"TI=", "TI="},
      {" 1 \\256", " 1 \\256"},
      {" 1 \\", " 1 \\"},
      {" 2 \\24x", " 2 \\24x"},
      {" 2 \\256   ", " 2 \\256"},
      {"xF name", "xF name"},
      {"1", "1"},
      {"1 x", "1 x"},
  };
  for (const BadLine& c : cases) {
    SettingsRun run;
    // The bad line stands between two good ones, to show that the one before it is applied and the
    // one after it is not read.
    run.WriteConfig("IT Y\r\n" + c.line + "\r\nCN Y\r\n");
    EXPECT_EQ(run.Run(ReadConfig), 3) << c.line;
    EXPECT_EQ(run.screen(), "\aError in configuration file.  Bad line is:\n" + c.shown + "\n") << c.line;
    // Unlike a bad parameter, a bad line ends the run without the alarm and the pause.
    EXPECT_FALSE(run.pauses) << c.line;
    EXPECT_TRUE(run.settings().textIndented) << c.line;
    EXPECT_FALSE(run.settings().centerTitleGiven) << c.line;
  }
}

}  // namespace
