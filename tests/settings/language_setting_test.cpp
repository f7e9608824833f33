// The document's language: from an option or a configuration line in either
// face, checked for its form, and else from the locale's variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "settings/long_options.h"
#include "settings/settings_fixture.h"

namespace {

void ReadOptionsAndFile(RunContext& c) {
  ReadOptions(c);
  ReadConfig(c);
}

TEST(LanguageSetting, AnOptionOrALineGivesTheTagInItsUsualCase) {
  struct Case {
    std::vector<std::string> options;
    std::string file;
    std::string language;
  };
  const Case cases[] = {
      {{"/LG=DE-CH"}, "", "de-CH"},
      {{"-lg:sr-latn"}, "", "sr-Latn"},
      {{}, "LG en-gb   \r\n", "en-GB"},
      {{}, "lg=fr\r\nLG de\r\n", "fr"},
      {{"/LG=NL"}, "LG fr\r\n", "nl"},
  };
  for (const Case& c : cases) {
    SettingsRun run(c.options);
    run.WriteConfig(c.file);
    EXPECT_EQ(run.Run(ReadOptionsAndFile), -1) << run.screen();
    EXPECT_EQ(run.settings().language, c.language) << c.file;
    EXPECT_TRUE(run.settings().languageGiven);
  }
}

TEST(LanguageSetting, ATagOfTheWrongFormIsABadOptionOrABadLine) {
  for (const char* value : {"", "e", "en_GB", "en-", "english language"}) {
    SettingsRun option({"/LG=" + std::string(value)});
    EXPECT_EQ(option.Run(ReadOptions), 3) << value;
    EXPECT_NE(option.screen().find("Error in command line. Bad parameter is /LG="), std::string::npos) << value;
    SettingsRun line;
    line.WriteConfig("LG " + std::string(value) + "\r\n");
    EXPECT_EQ(line.Run(ReadConfig), 3) << value;
    EXPECT_EQ(line.screen(), "\aError in configuration file.  Bad line is:\nLG " + std::string(value) + "\n");
  }
  // Only L before the key letter G names the language.
  SettingsRun other;
  other.WriteConfig("xG de\r\n");
  EXPECT_EQ(other.Run(ReadConfig), 3);
}

TEST(LanguageSetting, TheLongOptionTakesATag) {
  ConversionSettings s;
  std::string error;
  EXPECT_EQ(FindSettingOption("lang"), SettingOptionKind::Valued);
  EXPECT_TRUE(ApplySettingOption("lang", "pt-br", s, error));
  EXPECT_EQ(s.language, "pt-BR");
  EXPECT_FALSE(ApplySettingOption("lang", "pt_BR", s, error));
  EXPECT_EQ(error, "--lang takes a language tag such as en, de-CH or sr-Latn, not 'pt_BR'");
  EXPECT_EQ(s.language, "pt-BR");
}

// The locale variables as a test sets them, put back as they were after it.
class LocaleVariables : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
      else unsetenv(kNames[i]);
    }
  }
  static std::string LanguageWith(const char* all, const char* messages, const char* lang) {
    const char* values[] = {all, messages, lang};
    for (std::size_t i = 0; i < 3; ++i) {
      if (values[i]) setenv(kNames[i], values[i], 1);
      else unsetenv(kNames[i]);
    }
    ConversionSettings s;
    ApplyLanguageDefault(s);
    return s.language;
  }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleVariables, TheFirstOneSetNamesTheLanguage) {
  EXPECT_EQ(LanguageWith("de_CH.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8"), "de-CH");
  EXPECT_EQ(LanguageWith(nullptr, "fr_FR@euro", "it_IT.UTF-8"), "fr-FR");
  EXPECT_EQ(LanguageWith("", "", "it_IT.UTF-8"), "it-IT");
  EXPECT_EQ(LanguageWith(nullptr, nullptr, nullptr), "en");
  // One set to no language gives the default, not the next variable's.
  EXPECT_EQ(LanguageWith("C", "fr_FR.UTF-8", nullptr), "en");
  EXPECT_EQ(LanguageWith(nullptr, "POSIX", "it_IT"), "en");
  EXPECT_EQ(LanguageWith("C.UTF-8", nullptr, nullptr), "en");
  EXPECT_EQ(LanguageWith(nullptr, nullptr, "no such locale!"), "en");
}

TEST_F(LocaleVariables, AGivenLanguageWinsOverTheLocale) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  SettingsRun run({"/LG=fi", "/TI=Y", "/CN=N", "/IH=N", "/ST=1"});
  EXPECT_EQ(run.Run(Settle), -1) << run.screen();
  EXPECT_EQ(run.settings().language, "fi");
  SettingsRun fromLocale({"/TI=Y", "/CN=N", "/IH=N", "/ST=1"});
  EXPECT_EQ(fromLocale.Run(Settle), -1) << fromLocale.screen();
  EXPECT_EQ(fromLocale.settings().language, "de-DE");
}

}  // namespace
