// The language a run gives its page and its OpenDocument text: the locale's
// through the environment the program is started with, or the one that
// --lang, /LG or an LG line names; a tag of the wrong form ends the run.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/odt_reader.h"
#include "support/unix_folder.h"
#include "writer/odt_available.h"

namespace {

// The lang attribute of the page the run wrote.
std::string PageLanguage(const std::string& page) {
  const std::string open = "<html lang=\"";
  const std::size_t at = page.find(open);
  if (at == std::string::npos) return "(no lang)";
  return page.substr(at + open.size(), page.find('"', at + open.size()) - at - open.size());
}

ProcessResult RunWith(const UnixFolder& f, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& locale) {
  ZirnoSetup setup = f.Setup();
  for (const auto& [name, value] : locale) setup.env[name] = value;
  return RunZirnoWith(args, setup);
}

TEST(DocumentLanguage, ThePageTakesTheLocalesLanguage) {
  struct Case {
    std::map<std::string, std::string> locale;
    const char* lang;
  };
  const Case cases[] = {
      {{{"LANG", "de_CH.UTF-8"}}, "de-CH"},
      {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "de_CH.UTF-8"}}, "fr-FR"},
      {{{"LC_MESSAGES", "pt_BR.ISO-8859-1"}, {"LANG", "de_CH"}}, "pt-BR"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_CH"}}, "en"},
      {{{"LANG", "not a locale"}}, "en"},
  };
  UnixFolder f;
  f.Write("notes.txt");
  for (const Case& c : cases) {
    const ProcessResult r = RunWith(f, {"--to", "html", "notes.txt"}, c.locale);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PageLanguage(ReadFile(f / "notes.htm")), c.lang) << c.locale.begin()->second;
  }
}

TEST(DocumentLanguage, AnOptionOrALineWinsOverTheLocaleInBothFaces) {
  UnixFolder f;
  f.Write("notes.txt");
  ASSERT_EQ(RunWith(f, {"--lang=SR-latn", "--to", "html", "notes.txt"}, {{"LANG", "de_CH"}}).exitCode, 0);
  EXPECT_EQ(PageLanguage(ReadFile(f / "notes.htm")), "sr-Latn");
  f.Write("zirno.cnf", "LG nl-be\r\n");
  ASSERT_EQ(RunWith(f, {"--to", "html", "notes.txt"}, {{"LANG", "de_CH"}}).exitCode, 0);
  EXPECT_EQ(PageLanguage(ReadFile(f / "notes.htm")), "nl-BE");
  f.Write("IN.TXT");
  const ProcessResult dos = RunWith(f, {"1", "IN.TXT", "OUT.HTM", "/TI=N", "/IH=N", "/ST=1", "/LG=EN-GB"}, {});
  ASSERT_EQ(dos.exitCode, 0) << dos.out;
  EXPECT_EQ(PageLanguage(ReadFile(f / "OUT.HTM")), "en-GB");
  const ProcessResult dosFile = RunWith(f, {"1", "IN.TXT", "OUT.HTM", "/TI=N", "/IH=N", "/ST=1"}, {});
  ASSERT_EQ(dosFile.exitCode, 0) << dosFile.out;
  EXPECT_EQ(PageLanguage(ReadFile(f / "OUT.HTM")), "nl-BE");
}

TEST(DocumentLanguage, ATagOfTheWrongFormEndsTheRunAndWritesNothing) {
  UnixFolder f;
  f.Write("notes.txt");
  const ProcessResult option = f.Run({"--lang=en_GB", "--to", "html", "notes.txt"});
  EXPECT_EQ(option.exitCode, 2);
  EXPECT_NE(option.err.find("--lang takes a language tag such as en, de-CH or sr-Latn, not 'en_GB'"),
            std::string::npos)
      << option.err;
  f.Write("zirno.cnf", "LG en-\r\n");
  const ProcessResult line = f.Run({"--to", "html", "notes.txt"});
  EXPECT_EQ(line.exitCode, 2);
  EXPECT_NE(line.err.find("zirno.cnf:1: bad line 'LG en-'"), std::string::npos) << line.err;
  EXPECT_FALSE(FileExists(f / "notes.htm"));
  f.Write("IN.TXT");
  const ProcessResult dos = RunWith(f, {"1", "IN.TXT", "OUT.HTM", "/TI=N", "/IH=N", "/ST=1", "/LG=EN_GB"}, {});
  EXPECT_EQ(dos.exitCode, 3);
  EXPECT_NE(dos.out.find("Error in command line. Bad parameter is /LG=EN_GB"), std::string::npos) << dos.out;
  EXPECT_FALSE(FileExists(f / "OUT.HTM"));
}

TEST(DocumentLanguage, OpenDocumentTextTakesItToo) {
  if (!kOdtAvailable) GTEST_SKIP() << "this build writes no OpenDocument";
  UnixFolder f;
  f.Write("notes.txt");
  ASSERT_EQ(RunWith(f, {"notes.txt", "-o", "notes.odt"}, {{"LANG", "de_CH.UTF-8"}}).exitCode, 0);
  const std::string meta = PackagePart(f / "notes.odt", "meta.xml");
  EXPECT_EQ(XPathString(meta, "//*[local-name()='language']"), "de-CH");
  EXPECT_EQ(XPathString(meta, "//*[local-name()='title']"), "notes.txt");
}

}  // namespace
