// The Unix face's conventions through the program as a process: long options
// by their beginnings, keyword values in any case, a reader that has gone,
// a full disk under the help, several names of one outline, and a default
// configuration place that this user cannot search.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/tmux_pane.h"
#include "support/unix_folder.h"
#include "writer/document_formats.h"
#include "writer/odt_available.h"

namespace {

const std::string kMore = " (zirno --help tells more)\n";

struct RunCase {
  std::vector<std::string> args;
  int exitCode;
  std::string err;
  std::set<std::string> made;  // the files the run adds to the folder
};

// Every path below the folder, relative to it.
std::set<std::string> Tree(const std::string& folder) {
  std::set<std::string> paths;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    paths.insert(std::filesystem::relative(e.path(), folder));
  return paths;
}

std::set<std::string> Added(const std::set<std::string>& before, const std::set<std::string>& after) {
  std::set<std::string> added;
  for (const std::string& name : after)
    if (!before.count(name)) added.insert(name);
  return added;
}

void RunCases(const std::vector<RunCase>& cases, const std::function<void(const UnixFolder&)>& prepare) {
  for (const RunCase& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    SCOPED_TRACE("zirno" + shown);
    UnixFolder f;
    prepare(f);
    const std::set<std::string> before = Tree(f.dir.path);
    const ProcessResult r = f.Run(c.args);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(Added(before, Tree(f.dir.path)), c.made);
  }
}

TEST(UnixConventions, ALongOptionIsAnyBeginningThatNamesOneOption) {
  const std::vector<RunCase> cases = {
      {{"--verb", "--to", "wp5", "notes.txt"}, 0, "zirno: notes.txt: converted to notes.wp5\n", {"notes.wp5"}},
      {{"--out=x.wp5", "notes.txt"}, 0, "", {"x.wp5"}},
      {{"--out", "x.wp5", "notes.txt"}, 0, "", {"x.wp5"}},
      // --output-d is the only option beginning so.
      {{"--output-d=.", "--to=wp5", "notes.txt"}, 0, "", {"notes.wp5"}},
      {{"--no-center", "--ti=yes", "--te=1", "--to", "wp5", "notes.txt"}, 0, "", {"notes.wp5"}},
      {{"--indent", "notes.txt"}, 2,
       "zirno: option '--indent' is ambiguous: --indent-headings or --indent-text" + kMore, {}},
      {{"--no-", "notes.txt"}, 2,
       "zirno: option '--no-' is ambiguous: --no-center-title, --no-indent-headings, --no-indent-text or "
       "--no-protect-headings" + kMore, {}},
      {{"--t=1", "notes.txt"}, 2, "zirno: option '--t' is ambiguous: --to, --title or --text-spacing" + kMore, {}},
      {{"--outputs=x.wp5", "notes.txt"}, 2, "zirno: unknown option '--outputs'" + kMore, {}},
      {{"--=x", "notes.txt"}, 2, "zirno: unknown option '--'" + kMore, {}},
      // The message names the option the beginning stands for.
      {{"notes.txt", "--ou"}, 2, "zirno: option '--output' needs a value" + kMore, {}},
      {{"--verb=yes", "notes.txt"}, 2, "zirno: option '--verbose' takes no value" + kMore, {}},
      // Names keep their case.
      {{"--VERBOSE", "notes.txt"}, 2, "zirno: unknown option '--VERBOSE'" + kMore, {}},
  };
  RunCases(cases, [](const UnixFolder& f) { f.Write("notes.txt"); });
}

TEST(UnixConventions, KeywordValuesAreReadInAnyCaseAndPathsAndCharactersKeepTheirs) {
  const std::vector<RunCase> cases = {
      {{"--to", "WP5", "notes.txt"}, 0, "", {"notes.wp5"}},
      {{"--to=Html", "notes.txt"}, 0, "", {"notes.htm"}},
      {{"--to=htm", "notes.txt"}, 0, "", {"notes.htm"}},
      {{"--to=HTM", "notes.txt"}, 0, "", {"notes.htm"}},
      {{"--to=wp", "-q", "notes.txt"}, 0, "", {"notes.wp"}},
      {{"--to=Wp5", "--encoding=UTF-8", "--title=Yes", "--numbering=FIXED", "--text-spacing=1", "notes.txt"},
       0, "", {"notes.wp5"}},
      {{"--encoding=CP437", "--title=AUTO", "--to=wp5", "notes.txt"}, 0, "", {"notes.wp5"}},
      {{"-o", "Minutes.WP5", "notes.txt"}, 0, "", {"Minutes.WP5"}},
      // a and A are two characters, so the two underline characters differ.
      {{"--underline=a,A", "--to=wp5", "notes.txt"}, 0, "", {"notes.wp5"}},
      {{"--to=WP6", "notes.txt"}, 2, "zirno: --to takes " + FormatNameList() + ", not 'WP6'" + kMore, {}},
      {{"--title=Maybe", "notes.txt"}, 2, "zirno: --title takes auto, yes or no, not 'Maybe'" + kMore, {}},
      {{"--encoding=Latin1", "notes.txt"}, 2, "zirno: --encoding takes auto, utf-8, utf-8-marks or cp437, not 'Latin1'" + kMore,
       {}},
  };
  RunCases(cases, [](const UnixFolder& f) { f.Write("notes.txt"); });
  if (kOdtAvailable) RunCases({{{"--to=ODT", "notes.txt"}, 0, "", {"notes.odt"}}}, [](const UnixFolder& f) {
    f.Write("notes.txt");
  });
}

// Hard and symbolic links are names of one outline; each gets its document.
// Only names whose documents are one file are refused.
TEST(UnixConventions, SeveralNamesOfOneOutlineAreRefusedOnlyWhenTheirDocumentsAreOneFile) {
  const std::string twice = "zirno: a.txt: named more than once\n";
  const std::vector<RunCase> cases = {
      {{"--to=wp5", "a.txt", "hard.txt"}, 0, "", {"a.wp5", "hard.wp5"}},
      {{"--to=wp5", "a.txt", "soft.txt"}, 0, "", {"a.wp5", "soft.wp5"}},
      {{"--to=wp5", "-j3", "hard.txt", "a.txt", "soft.txt"}, 0, "", {"a.wp5", "hard.wp5", "soft.wp5"}},
      {{"--to=wp5", "-j2", "a.txt", "a.txt"}, 1, twice, {"a.wp5"}},
      {{"--to=wp5", "a.txt", "./a.txt"}, 1, "zirno: ./a.txt: named more than once\n", {"a.wp5"}},
      {{"--to=wp5", "a.txt", "sub/../a.txt"}, 1, "zirno: sub/../a.txt: named more than once\n", {"a.wp5"}},
      {{"--to=wp5", "--output-dir=out", "a.txt", "sub/a.txt"}, 1,
       "zirno: sub/a.txt: its document out/a.wp5 is the document of a.txt too\n", {"out/a.wp5"}},
      {{"--to=wp5", "-j1", "missing.txt", "missing.txt"}, 1,
       "zirno: missing.txt: cannot open: No such file or directory\nzirno: missing.txt: named more than once\n", {}},
  };
  RunCases(cases, [](const UnixFolder& f) {
    f.Write("a.txt");
    f.Write("sub/a.txt", kNotes + "Another outline.\r\n");
    std::filesystem::create_directory(f / "out");
    std::filesystem::create_hard_link(f / "a.txt", f / "hard.txt");
    std::filesystem::create_symlink("a.txt", f / "soft.txt");
  });
}

// About 1.5 MB of document: more than a pipe holds, so that a reader that
// leaves after its first byte is gone before the last write.
std::string LargeOutline() {
  std::string text = ".HEAD 1  A\r\n";
  while (text.size() < 1'500'000) text += "\r\nSome words of text in a paragraph that goes on and on.\r\n";
  return text;
}

// A pipeline as the shell runs it: what zirno wrote to standard error, and
// its own exit status.
ProcessResult Pipeline(const UnixFolder& f, const std::string& zirnoArgs, const std::string& reader) {
  const std::string zirno = "XDG_CONFIG_HOME=" + Quoted(f / ".config") + " " + Quoted(ZIRNO_BINARY);
  const std::string script = "cd " + Quoted(f.dir.path) + " && " + zirno + " " + zirnoArgs + " 2>err | " + reader +
                             " >/dev/null; echo ${PIPESTATUS[0]}";
  ProcessResult r = RunTool({"bash", "-c", script});
  r.exitCode = std::stoi(r.out);
  r.err = ReadFile(f / "err");
  std::filesystem::remove(f / "err");
  return r;
}

TEST(UnixConventions, AReaderThatHasGoneEndsADocumentQuietlyBySigpipeAndAnyOtherOutputErrorIsTold) {
  UnixFolder f;
  f.Write("big.txt", LargeOutline());
  ASSERT_EQ(mkfifo((f / "fifo").c_str(), 0600), 0);
  const std::set<std::string> before = FolderEntries(f.dir.path);
  struct Case {
    std::string args;
    std::string reader;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {"big.txt -o - --to wp5", "head -c1", 141, ""},
      {"--to=wp5 - <big.txt", "head -c1", 141, ""},
      {"big.txt -o - --to html", "head -c1", 141, ""},
      // The same document to a full disk, or into a FIFO named by -o whose
      // reader leaves after a byte.
      {"big.txt -o - --to wp5 >/dev/full", "true", 1, "zirno: standard output: cannot write: No space left on device\n"},
      {"big.txt -o fifo --to wp5", "(head -c1 fifo; cat)", 1, "zirno: fifo: Broken pipe\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args + " | " + c.reader);
    const ProcessResult r = Pipeline(f, c.args, c.reader);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(FolderEntries(f.dir.path), before);
  }
}

TEST(UnixConventions, HelpAndVersionEndQuietlyIntoAClosedPipeAndTellAWriteError) {
  struct Case {
    std::vector<std::string> args;
    bool fullDisk;
    int exitCode;
    std::string err;
  };
  const std::string full = "zirno: write error: No space left on device\n";
  const Case cases[] = {
      {{"--help"}, false, 141, ""},      {{"-h"}, false, 141, ""},
      {{"/?"}, false, 141, ""},          {{"--version"}, false, 141, ""},
      {{"--vers", "a.txt"}, false, 141, ""},
      {{"--help"}, true, 2, full},       {{"-h"}, true, 2, full},
      {{"/?"}, true, 2, full},           {{"--version"}, true, 2, full},
      {{"a.txt", "--hel"}, true, 2, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.fullDisk ? " >/dev/full" : " into a closed pipe"));
    int fd = -1;
    if (c.fullDisk) {
      fd = open("/dev/full", O_WRONLY);
    } else {
      int ends[2];
      ASSERT_EQ(pipe(ends), 0);
      close(ends[0]);
      fd = ends[1];
    }
    ASSERT_GE(fd, 0);
    ZirnoSetup setup;
    setup.outputFd = fd;
    setup.captureErrors = true;
    const ProcessResult r = RunZirnoWith(c.args, setup);
    close(fd);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
  }
}

// The run as another user whose HOME is root's: root's folders are closed to
// it. Needs root, to make the folders and to become that user.
class ConfigurationPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0 || RunTool({"sh", "-c", "command -v setpriv"}).exitCode != 0)
      GTEST_SKIP() << "needs root and setpriv";
    chmod(folder_.dir.path.c_str(), 0777);
    folder_.Write("notes.txt");
    chmod((folder_ / "notes.txt").c_str(), 0644);
    std::filesystem::create_directories(home_.path + "/.config/zirno");
    // A temporary folder closed to others leaves nobody nothing to run in.
    if (AsNobody("--version").out != "ZIRNO 2.0\nexit 0\n") GTEST_SKIP() << "the test's folder is closed to nobody";
  }

  // zirno run as nobody, with HOME set and XDG_CONFIG_HOME not.
  ProcessResult AsNobody(const std::string& args) const {
    const std::string script = "cd " + Quoted(folder_.dir.path) + " && env -i PATH=/usr/bin:/bin HOME=" +
                               Quoted(home_.path) + " setpriv --reuid=65534 --regid=65534 --clear-groups " +
                               Quoted(ZIRNO_BINARY) + " " + args + " 2>&1; echo \"exit $?\"";
    ProcessResult r = RunTool({"sh", "-c", script});
    return r;
  }

  UnixFolder folder_;
  TempDir home_;
};

TEST_F(ConfigurationPlaces, ADefaultPlaceThatCannotBeSearchedHoldsNoFileAndAnUnreadableFileIsAnError) {
  const std::string file = home_.path + "/.config/zirno/zirno.cnf";
  WriteFile(file, "IH Y\r\n");
  chmod(file.c_str(), 0600);
  struct Case {
    std::string what;
    mode_t homeMode;
    std::string args;
    std::string out;
  };
  const std::string denied = ": cannot read the configuration file: Permission denied\n";
  const Case cases[] = {
      {"home closed", 0700, "--to=wp5 notes.txt", "exit 0\n"},
      {"file closed", 0755, "--to=wp5 notes.txt", "zirno: " + file + denied + "exit 2\n"},
      {"--config closed", 0755, "--to=wp5 --config=" + Quoted(file) + " notes.txt",
       "zirno: " + file + denied + "exit 2\n"},
      {"--config behind a closed home", 0700, "--to=wp5 --config=" + Quoted(file) + " notes.txt",
       "zirno: " + file + denied + "exit 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chmod(home_.path.c_str(), c.homeMode);
    chmod((home_.path + "/.config").c_str(), 0755);
    chmod((home_.path + "/.config/zirno").c_str(), 0755);
    std::filesystem::remove(folder_ / "notes.wp5");
    EXPECT_EQ(AsNobody(c.args).out, c.out);
    EXPECT_EQ(FileExists(folder_ / "notes.wp5"), c.out == "exit 0\n");
  }
  chmod(home_.path.c_str(), 0700);
}

}  // namespace
