// The layout questions through the settling sequence: which are asked and in
// what order, their screen texts, the answers each accepts, and what is derived.
#include <gtest/gtest.h>

#include "settings/layout_questions.h"
#include "settings/settle_settings.h"
#include "settings_fixture.h"

namespace {

// Runs Settle with prepared keys and compares the whole dialogue with texts put together from the
// constants and helpers below. Settle takes the options first, then the configuration file, and
// asks only for what is still open. Some answers decide whether a further question comes at all,
// and a skipped question gets a derived value. Numbering is derived from the heading indent unless
// it was given, and the underline characters are compared last. Two tests call AskSpacing directly
// to look at its keys and its repeated prompt.
constexpr const char* kTitleQuestion =
    "Does your outline begin with a \"title\" rather\nthan an outline heading?\n";
constexpr const char* kCenterQuestion = "Center title up to first blank line?\n";
constexpr const char* kHeadingsQuestion = "\nDo you want your outline headings indented?\n";
constexpr const char* kTextIndentQuestion = "\nDo you want text indented to level of indented headings?\n";
constexpr const char* kTextSpacingQuestion =
    "\nDo you want your TEXT single or double spaced?\nchoose 1 for single, 2 for double.\n";
// The alarm sits inside the sentence, just before HEADINGS; the question about the text has none.
constexpr const char* kHeadingSpacingQuestion =
    "\nDo you want your \aHEADINGS single or double spaced?\nchoose 1 for single, 2 for double.\n";

// The key is echoed in the case it was typed and the line ends at once, without a carriage return
// from the user.
std::string YesNo(char key) { return std::string(" Answer Y,N : ") + key + "\n"; }
std::string Choice(char key) { return std::string("Enter number of choice:") + key + "\n"; }

TEST(LayoutQuestions, NoNoSingleAsksOnlyThree) {
  // Three keys for three questions: no title means nothing to center, headings without indent
  // leave the text without indent, and single spaced text makes the headings single spaced too.
  // Numbering then becomes fixed.
  SettingsRun run({}, "nn1");
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), kTitleQuestion + YesNo('n') + kHeadingsQuestion + YesNo('n') + kTextSpacingQuestion +
                              Choice('1'));
  const ConversionSettings& s = run.settings();
  EXPECT_EQ(s.title, TitleChoice::NoTitle);
  EXPECT_FALSE(s.headingsIndented);
  EXPECT_FALSE(s.textIndented);
  EXPECT_EQ(s.textSpacing, 1);
  EXPECT_EQ(s.headingSpacing, 1);
  EXPECT_EQ(s.numbering, NumberingMode::Fixed);
}

TEST(LayoutQuestions, AllYesAndDoubleAsksAllSixInOrder) {
  // Each answer here opens the question that depends on it, so all six keys are used; the mixed
  // case shows that y and Y count alike.
  SettingsRun run({}, "YyYy22");
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), kTitleQuestion + YesNo('Y') + kCenterQuestion + YesNo('y') + kHeadingsQuestion +
                              YesNo('Y') + kTextIndentQuestion + YesNo('y') + kTextSpacingQuestion + Choice('2') +
                              kHeadingSpacingQuestion + Choice('2'));
  const ConversionSettings& s = run.settings();
  EXPECT_EQ(s.title, TitleChoice::Title);
  EXPECT_TRUE(s.centerTitle);
  EXPECT_TRUE(s.headingsIndented);
  EXPECT_TRUE(s.textIndented);
  EXPECT_EQ(s.textSpacing, 2);
  EXPECT_EQ(s.headingSpacing, 2);
  EXPECT_EQ(s.numbering, NumberingMode::Automatic);
}

TEST(LayoutQuestions, YesNoEchoesOtherKeysAndAsksAgain) {
  SettingsRun run({}, "x?nn1");
  EXPECT_EQ(run.Run(Settle), -1);
  // Compares just the start of the screen: the title question and three answer lines, which are
  // equally long whatever the key. The question itself is not repeated.
  EXPECT_EQ(run.screen().substr(0, std::string(kTitleQuestion).size() + 3 * YesNo('n').size()),
            kTitleQuestion + YesNo('x') + YesNo('?') + YesNo('n'));
  EXPECT_EQ(run.settings().title, TitleChoice::NoTitle);
}

TEST(LayoutQuestions, SpacingAcceptsLettersAndDigitsInEitherCase) {
  const struct {
    char key;
    int spacing;
  } cases[] = {{'s', 1}, {'S', 1}, {'1', 1}, {'d', 2}, {'D', 2}, {'2', 2}};
  for (const auto& c : cases) {
    SettingsRun run({}, std::string(1, c.key));
    // Zero is neither of the two answers, so a setting that was not written would show.
    std::int16_t setting = 0;
    AskSpacing(run.ctx->console, "TEXT", setting);
    EXPECT_EQ(setting, c.spacing) << c.key;
  }
}

TEST(LayoutQuestions, SpacingRepeatsOnlyTheChoicePrompt) {
  // The keys x, 3 and blank are echoed and refused, and d ends the loop.
  SettingsRun run({}, "x3 d");
  std::int16_t setting = 0;
  AskSpacing(run.ctx->console, "TEXT", setting);
  EXPECT_EQ(setting, 2);
  EXPECT_EQ(run.screen(), kTextSpacingQuestion + Choice('x') + Choice('3') + Choice(' ') + Choice('d'));
}

TEST(LayoutQuestions, TitleFromOptionStillAsksToCenter) {
  // The keys answer centering n, heading indent n, text spacing d and heading spacing 1. Double
  // spaced text is what brings the last question, and the two spacings may differ.
  SettingsRun run({"/TI=Y"}, "nnd1");
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), kCenterQuestion + YesNo('n') + kHeadingsQuestion + YesNo('n') + kTextSpacingQuestion +
                              Choice('d') + kHeadingSpacingQuestion + Choice('1'));
  EXPECT_EQ(run.settings().title, TitleChoice::Title);
  EXPECT_FALSE(run.settings().centerTitle);
}

TEST(LayoutQuestions, SingleTextSpacingFromFileNeverAsksHeadings) {
  // Two keys are enough, because the 1 from the file settles the heading spacing as a typed 1
  // would.
  SettingsRun run({}, "nn");
  run.WriteConfig("ST 1\r\n");
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), kTitleQuestion + YesNo('n') + kHeadingsQuestion + YesNo('n'));
  EXPECT_EQ(run.settings().headingSpacing, 1);
}

TEST(LayoutQuestions, DoubleTextSpacingFromFileAsksHeadings) {
  // The options close the title and indent questions, so the one key left goes to the heading
  // spacing, which the 2 from the file opens.
  SettingsRun run({"/TI=N", "/IH=N"}, "2");
  run.WriteConfig("ST 2\r\n");
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), kHeadingSpacingQuestion + Choice('2'));
  EXPECT_EQ(run.settings().headingSpacing, 2);
}

TEST(LayoutQuestions, EverythingGivenAsksNothing) {
  // Nothing is typed, so any question would show on the screen and find no key.
  SettingsRun run({"/TI=Y", "/CN=Y", "/IH=Y", "/IT=N", "/ST=2", "/SH=1"});
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.screen(), "");
}

TEST(LayoutQuestions, NumberingDerivedOnlyWhenNotGiven) {
  const struct {
    std::vector<std::string> options;
    // 1 stands for fixed numbering, 0 for automatic.
    int numbering;
  } cases[] = {
      {{"/IH=Y"}, 0},
      {{"/IH=N"}, 1},
      {{"/IH=N", "/PN=A"}, 0},
      {{"/IH=Y", "/PN=F"}, 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> options = c.options;
    // Fills in the remaining settings so that no question is asked; single text spacing also
    // settles the headings.
    options.insert(options.end(), {"/TI=N", "/IT=N", "/ST=1"});
    SettingsRun run(options);
    EXPECT_EQ(run.Run(Settle), -1);
    EXPECT_EQ(run.settings().numbering == NumberingMode::Fixed, c.numbering == 1) << c.options[0];
  }
}

TEST(LayoutQuestions, EqualUnderlineCharactersStopAfterTheQuestions) {
  const struct {
    std::vector<std::string> options;
    std::string file;
  } cases[] = {
      {{"/x1=a", "/x2=A"}, ""},
      {{}, " 1 \\245\r\n"},
      {{"/x1=\\$41"}, " 2 A\r\n"},
  };
  for (const auto& c : cases) {
    SettingsRun run(c.options, "nn1");
    if (!c.file.empty()) run.WriteConfig(c.file);
    EXPECT_EQ(run.Run(Settle), 3) << c.file;
    // The three questions come before the message, so the comparison waits until they are
    // answered.
    EXPECT_EQ(run.screen(), kTitleQuestion + YesNo('n') + kHeadingsQuestion + YesNo('n') + kTextSpacingQuestion +
                                Choice('1') + "Turn on and turn off underlining flags must be different\n\a\a\a\n")
        << c.file;
    EXPECT_TRUE(run.pauses);
  }
}

TEST(LayoutQuestions, OptionsAreReadOnlyAfterThreeParameters) {
  SettingsRun run({}, "nn1");
  // Options start at the fourth parameter, so with two there are none to read. The run must
  // neither stop nor skip a question.
  run.ctx->params = {"1", "IN.TXT"};
  EXPECT_EQ(run.Run(Settle), -1);
  EXPECT_EQ(run.settings().title, TitleChoice::NoTitle);
}

}  // namespace
