// The help, the manual page and the completion held to the formats and the
// long options as the program itself reads them: none names an option or a
// format the program lacks, and none leaves one out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "writer/document_formats.h"
#include "run/unix_command_line.h"
#include "support/help_options.h"
#include "support/process_runner.h"

namespace {

// What the texts are held to, taken from the program's own tables.
struct ProgramTables {
  std::vector<std::string> formats;  // the words --to takes, in their order
  std::set<std::string> longOptions;
};

ProgramTables TablesOfTheProgram() {
  ProgramTables tables;
  for (const FormatRow& f : Formats()) tables.formats.emplace_back(f.name);
  for (const std::string& name : LongOptionNames()) tables.longOptions.insert(name);
  return tables;
}

std::string Joined(const std::vector<std::string>& words, const std::string& between, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : i + 1 == words.size() ? last : between) + words[i];
  return text;
}

// Each "--name" of a text, "--[no-]name" as both forms; a name that ends in
// a dash ("--no-" alone) is a word about the options, not one of them.
std::set<std::string> OptionsNamedIn(const std::string& text) {
  std::set<std::string> names;
  for (const NamedOption& option : LongOptionsOf(text)) {
    if (option.name.back() == '-') continue;
    names.insert(option.name);
    if (option.noForm) names.insert("no-" + option.name);
  }
  return names;
}

// The manual page's source as plain text: its hyphens as hyphens, its font
// changes gone.
std::string ManualText() {
  const std::string source = ReadFile(std::string(ZIRNO_SOURCE_DIR) + "/doc/zirno.1");
  std::string text;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const bool escape = source[i] == '\\' && i + 1 < source.size();
    if (escape && source[i + 1] == '-') {
      text += '-';
      ++i;
    } else if (escape && source[i + 1] == 'f' && i + 2 < source.size()) {
      i += 2;
    } else {
      text += source[i];
    }
  }
  return text;
}

std::string Completed(const std::string& typed) {
  return RunTool({"bash", "-c",
                  "source \"$0\"; read -ra COMP_WORDS <<< \"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=(''); "
                  "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zirno; printf '%s\\n' \"${COMPREPLY[@]}\"",
                  std::string(ZIRNO_SOURCE_DIR) + "/scripts/zirno-completion.bash", typed})
      .out;
}

std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.insert(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::set<std::string> Dashed(const std::set<std::string>& names) {
  std::set<std::string> dashed;
  for (const std::string& name : names) dashed.insert("--" + name);
  return dashed;
}

// The options a text names that the program has not: each name is an
// option, or a beginning of one that the text shows as a shortening.
std::set<std::string> Unknown(const std::set<std::string>& named, const std::set<std::string>& options) {
  std::set<std::string> unknown;
  for (const std::string& name : named) {
    const auto begins = [&name](const std::string& option) { return option.rfind(name, 0) == 0; };
    if (std::none_of(options.begin(), options.end(), begins)) unknown.insert(name);
  }
  return unknown;
}

std::set<std::string> Missing(const std::set<std::string>& named, const std::set<std::string>& options) {
  std::set<std::string> missing;
  for (const std::string& option : options)
    if (!named.count(option)) missing.insert(option);
  return missing;
}

TEST(OptionTables, TheHelpNamesEveryLongOptionAndFormatAndNoOther) {
  const ProgramTables tables = TablesOfTheProgram();
  const std::string help = RunZirno({"--help"}).out;
  EXPECT_EQ(OptionsNamedIn(help), tables.longOptions);
  // Each format has its line in the help's list of formats.
  for (const std::string& format : tables.formats) {
    const std::string line = "\n  " + format + std::string(7 - format.size(), ' ') + ".";
    EXPECT_NE(help.find(line), std::string::npos) << format << " in\n" << help;
  }
}

TEST(OptionTables, TheManualNamesEveryLongOptionAndFormatAndNoOther) {
  const ProgramTables tables = TablesOfTheProgram();
  const std::string manual = ManualText();
  const std::set<std::string> named = OptionsNamedIn(manual);
  EXPECT_EQ(Unknown(named, tables.longOptions), std::set<std::string>{});
  EXPECT_EQ(Missing(named, tables.longOptions), std::set<std::string>{});
  EXPECT_NE(manual.find("--to = " + Joined(tables.formats, " | ", " | ")), std::string::npos);
}

TEST(OptionTables, TheCompletionOffersEveryLongOptionAndFormatAndNoOther) {
  const ProgramTables tables = TablesOfTheProgram();
  EXPECT_EQ(Lines(Completed("zirno --")), Dashed(tables.longOptions));
  EXPECT_EQ(Lines(Completed("zirno --to ")), std::set<std::string>(tables.formats.begin(), tables.formats.end()));
}

}  // namespace
