// The Unix face's settings through the program as a process: each long
// option makes the document its DOS option makes, the configuration file is
// found and told of by line, and the format is chosen in its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/unix_folder.h"
#include "support/wpd_reader.h"
#include "writer/odt_available.h"

namespace {

// Every setting shows in it: a title line, headings of two levels, text,
// a footnote, underline characters of the default and of the table below.
const std::string kOutline =
    ".HEAD 1  Title line\r\nsecond title line\r\n\r\n.HEAD 1  First\r\n\r\nText with \xF4under\xF5 and <marked> "
    "words,@** a note\\ and more text\r\nover two lines.\r\n.HEAD 2  Second\r\n\r\n     Indented text.\r\n";

// The DOS face with every setting that the Unix face leaves to its
// defaults given, so that no question is asked.
const std::vector<std::string> kDosDefaults = {"/TI=N", "/CN=N", "/IH=N", "/IT=N", "/ST=2", "/SH=1", "/xR=50"};

// Both halves of a row run on the same IN.TXT in the same folder, and their output files must come
// out equal byte for byte. The extension is given without its dot and names both outputs; it
// doesn't choose the format on the DOS side, where a row may add /xR.
struct SameAsDos {
  std::vector<std::string> unix;
  std::vector<std::string> dos;  // over kDosDefaults
  std::string extension;
  bool changesTheDocument;  // against the defaults, so that the case shows something
};

// Runs the DOS face in run mode 1 with the test's folder as drive C. The checks are EXPECT because
// gtest's ASSERT returns without a value and so can't be used in a function that returns a string;
// after a failure the reading still goes on.
std::string DosDocument(const UnixFolder& f, const SameAsDos& c) {
  std::vector<std::string> args = {"1", "IN.TXT", "OUT." + c.extension};
  // The defaults go first and the row's own options after them, so a row with /TI=Y sends /TI=N
  // and then /TI=Y. The rows marked as changing the document rest on the later one winning.
  args.insert(args.end(), kDosDefaults.begin(), kDosDefaults.end());
  args.insert(args.end(), c.dos.begin(), c.dos.end());
  const ProcessResult r = RunZirno(args, "", {{"ZIRNO_DRIVE_C", f.dir.path}}, f.dir.path);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  return ReadFile(f / ("OUT." + c.extension));
}

// The output is named with -o and differs from the DOS one in its stem, so neither document
// overwrites the other in the shared folder. An empty error output is part of what is expected of
// each row.
std::string UnixDocument(const UnixFolder& f, const SameAsDos& c) {
  std::vector<std::string> args = c.unix;
  args.insert(args.end(), {"-q", "IN.TXT", "-o", "unix." + c.extension});
  const ProcessResult r = f.Run(args);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
  return ReadFile(f / ("unix." + c.extension));
}

TEST(UnixSettings, EachLongOptionMakesTheDocumentItsDosOptionMakes) {
  const SameAsDos cases[] = {
      {{}, {}, "wp5", false},
      {{"--title=yes"}, {"/TI=Y"}, "wp5", true},
      {{"--title", "no"}, {"/TI=N"}, "wp5", false},
      {{"--title=yes", "--center-title"}, {"/TI=Y", "/CN=Y"}, "wp5", true},
      {{"--title=yes", "--center-title", "--no-center-title"}, {"/TI=Y", "/CN=N"}, "wp5", true},
      {{"--indent-headings"}, {"/IH=Y"}, "wp5", true},
      {{"--no-indent-headings"}, {"/IH=N"}, "wp5", false},
      {{"--indent-text"}, {"/IT=Y"}, "wp5", true},
      {{"--indent-headings", "--indent-text"}, {"/IH=Y", "/IT=Y"}, "wp5", true},
      {{"--text-spacing=1"}, {"/ST=1"}, "wp5", true},
      {{"--heading-spacing", "2"}, {"/SH=2"}, "wp5", true},
      {{"--protect-headings"}, {"/xP=Y"}, "wp5", true},
      {{"--protect-headings", "--no-protect-headings"}, {"/xP=N"}, "wp5", false},
      {{"--numbering=auto"}, {"/PN=A"}, "wp5", true},
      {{"--indent-headings", "--numbering=fixed"}, {"/IH=Y", "/PN=F"}, "wp5", true},
      {{"--underline=<,>"}, {"/x1=<", "/x2=>"}, "wp5", true},
      {{"--underline=\\60,\\$3E"}, {"/x1=\\60", "/x2=\\$3E"}, "wp5", true},
      {{"--underline=<,\\62"}, {"/x1=<", "/x2=\\62"}, "wp5", true},
      {{"--to", "wp42"}, {"/xR=42"}, "wp", true},
      {{"--to=wp5"}, {"/xR=50"}, "wp5", false},
      {{"--to=odt", "--indent-headings"}, {"/IH=Y"}, "odt", true},
      {{"--to=html", "--indent-headings"}, {"/IH=Y"}, "htm", true},
      {{"--config", "layout.cnf"}, {"/xF=LAYOUT.CNF"}, "wp5", true},
  };
  UnixFolder f;
  // Named as the DOS face names it, which a page shows as its title.
  f.Write("IN.TXT", kOutline);
  // Keys that kDosDefaults leaves to the file: its options would win over it.
  f.Write("layout.cnf", " P Y\r\nPN A\r\n");
  // The row without options must stay first: its DOS document is what the other wp5 rows are held
  // against.
  const SameAsDos base = cases[0];
  const std::string defaults = DosDocument(f, base);
  for (const SameAsDos& c : cases) {
    // A build without OpenDocument can't make this row's document on either side, so the row is
    // passed over and the others still run.
    if (c.extension == "odt" && !kOdtAvailable) continue;
    std::string shown;
    for (const std::string& a : c.unix) shown += a + " ";
    SCOPED_TRACE(shown);
    const std::string dos = DosDocument(f, c);
    EXPECT_EQ(UnixDocument(f, c), dos);
    // Only documents of the default format can be held against the defaults. One in another format
    // differs whatever its options do, so the flag of the wp, odt and htm rows isn't looked at.
    if (c.extension == "wp5") {
      // Without this a row would also pass if both faces ignored the option. The flag works both
      // ways: --title=yes must give other bytes than the defaults, --no-indent-headings the same
      // ones.
      EXPECT_EQ(dos != defaults, c.changesTheDocument);
    }
  }
}

// The outline's first line decides the title unless an option says.
TEST(UnixSettings, TheTitleIsTheFirstLineOfLevel0UnlessAnOptionOrTheFileSays) {
  UnixFolder f;
  f.Write("titled.txt", ".HEAD 0   The title\r\n\r\n.HEAD 1  First\r\n\r\nText.\r\n");
  // Writes the configuration file anew on each call, so an empty string clears what the call
  // before left there. The output name comes from the input, which makes each call overwrite
  // titled.wp5; the bytes are therefore returned and not the path.
  const auto document = [&](std::vector<std::string> args, const std::string& config) {
    f.Write("zirno.cnf", config);
    args.insert(args.end(), {"titled.txt", "--to", "wp5"});
    EXPECT_EQ(f.Run(args).exitCode, 0);
    return ReadFile(f / "titled.wp5");
  };
  const std::string title = document({"--title=yes"}, "");
  const std::string heading = document({"--title=no"}, "");
  // The comparisons below tell the two outcomes apart only if a title and a heading give different
  // documents, so the test ends here if they don't.
  ASSERT_NE(title, heading);
  EXPECT_EQ(document({}, ""), title);
  EXPECT_EQ(document({}, "TI N\r\n"), heading);
  // The value auto is an option like the others and outranks TI N in the file: the choice goes
  // back to the outline, whose level 0 line makes a title.
  EXPECT_EQ(document({"--title=auto"}, "TI N\r\n"), title);
  f.Write("untitled.txt", ".HEAD 1  First\r\n\r\nText.\r\n");
  ASSERT_EQ(f.Run({"--title=no", "untitled.txt", "-o", "no.wp5"}).exitCode, 0);
  ASSERT_EQ(f.Run({"untitled.txt", "-o", "auto.wp5"}).exitCode, 0);
  EXPECT_EQ(ReadFile(f / "auto.wp5"), ReadFile(f / "no.wp5"));
}

TEST(UnixSettings, TheConfigurationFileIsNamedOrFoundHereOrInTheUsersFolder) {
  struct Case {
    std::string what;
    std::vector<std::string> files;  // each written with "ST 1"
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    // Whether the ST 1 of the written files should take effect; false stands for the default
    // double spacing.
    bool read;
  };
  const Case cases[] = {
      {"none: the defaults", {}, {}, {}, false},
      {"zirno.cnf of the current folder", {"zirno.cnf"}, {}, {}, true},
      {"its name in any case", {"ZIRNO.CNF"}, {}, {}, true},
      {"the user's folder", {".config/zirno/zirno.cnf"}, {}, {}, true},
      {"the current folder's first", {"zirno.cnf", ".config/zirno/other.cnf"}, {}, {}, true},
      {"~/.config without XDG_CONFIG_HOME", {"home/.config/zirno/zirno.cnf"}, {}, {{"XDG_CONFIG_HOME", ""}}, true},
      {"the one --config names", {"settings folder/my.cnf"}, {"--config", "settings folder/my.cnf"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, since a configuration file left by one would be found by the
    // next.
    UnixFolder f;
    f.Write("notes.txt");
    for (const std::string& name : c.files) f.Write(name, "ST 1\r\n");
    ZirnoSetup setup = f.Setup();
    for (const auto& [key, value] : c.env) setup.env[key] = value;
    // Set after the case's own variables, and for every case, so the search under ~/.config stays
    // inside the test folder and can't pick up a file of whoever runs the tests.
    setup.env["HOME"] = f / "home";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"notes.txt", "--to", "wp5"});
    const ProcessResult r = RunZirnoWith(args, setup);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
    // Double spacing shows as a line height of 200% in the reader's output. ST 1 takes it away, so
    // a missing 200% proves that the file was read: with no file it is found, and true equals
    // !false.
    const bool doubleSpaced = RunWpdTool("wpd2raw", f / "notes.wp5").out.find("fo:line-height: 200.0000%") !=
                              std::string::npos;
    EXPECT_EQ(doubleSpaced, !c.read);
  }
}

TEST(UnixSettings, AnOptionWinsOverTheFileAndABadLineIsToldWithItsNumber) {
  UnixFolder f;
  f.Write("notes.txt");
  f.Write("zirno.cnf", "ST 1\r\n");
  ASSERT_EQ(f.Run({"notes.txt", "--to", "wp5", "--text-spacing=2"}).exitCode, 0);
  EXPECT_NE(RunWpdTool("wpd2raw", f / "notes.wp5").out.find("fo:line-height: 200.0000%"), std::string::npos);

  struct Case {
    std::string config;
    int exitCode;
    // For exit code 2 this is the whole error output. For exit code 0 it is the warning that only
    // a run without -q shows.
    std::string error;
  };
  const Case cases[] = {
      {"ST 1\r\n\r\nIH Y\r\nXY Z\r\n", 2, "zirno: zirno.cnf:4: bad line 'XY Z'\n"},
      {"ST 3\r\n", 2, "zirno: zirno.cnf:1: bad line 'ST 3'\n"},
      {"ST 1\r\n R 45\r\n", 0, "zirno: zirno.cnf:2: warning: unknown WordPerfect version; 4.2 assumed\n"},
      {" 1 <\r\n 2 <\r\n", 2, "zirno: the underline-on and underline-off characters are the same (zirno --help tells more)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    // The folder is shared by the cases, and the third one succeeds and leaves notes.wp, which the
    // fourth expects to be missing.
    std::filesystem::remove(f / "notes.wp");
    std::filesystem::remove(f / "notes.odt");
    f.Write("zirno.cnf", c.config);
    const ProcessResult r = f.Run({"notes.txt", "-q"});
    EXPECT_EQ(r.exitCode, c.exitCode);
    // -q keeps warnings back; a bad line is no warning.
    EXPECT_EQ(r.err, c.exitCode == 0 ? "" : c.error);
    // The same call without -q shows that the warning was held back and not lost. The 4.2 advice
    // follows it because version 45 fell back to 4.2.
    if (c.exitCode == 0) {
      EXPECT_EQ(f.Run({"notes.txt"}).err, c.error + "zirno: warning: the first time WordPerfect 4.2 loads a document "
                                                    "made here, do an extended search for something not in it (such "
                                                    "as qqqq), or a spelling check's word count\n");
    }
    EXPECT_EQ(FileExists(f / "notes.wp"), c.exitCode == 0);
    EXPECT_FALSE(FileExists(f / "notes.odt"));
  }
}

TEST(UnixSettings, TheFormatComesFromToThenTheOutputThenTheVersionLineThenOpenDocument) {
  struct Case {
    std::vector<std::string> args;
    std::string config;
    std::string document;
    std::string begins;  // the first bytes of that format
  };
  // The escape ends at W, which is no hex digit, so these are four bytes: FF, W, P, C.
  const std::string wp5 = "\xFFWPC";
  const std::string wp42 = "\xEF\x80";  // the paragraph number code of the first heading
  // An OpenDocument file is a ZIP archive and begins with that format's signature. In a build
  // without it the default is WordPerfect 5, so the expected bytes and the extension below change
  // together.
  const std::string odt = kOdtAvailable ? "PK\x03\x04" : wp5;
  const std::string defaultExtension = kOdtAvailable ? "odt" : "wp5";
  // Each row sets a stronger source against a weaker one. The output x.WP5 beats R 42 and counts
  // in capitals too; --to wp42 beats both x.wp5 and R 50, so 4.2 bytes stand under a wp5 name.
  const Case cases[] = {
      {{}, "", "notes." + defaultExtension, odt},
      {{}, " R 50\r\n", "notes.wp5", wp5},
      {{}, " R 42\r\n", "notes.wp", wp42},
      {{"-o", "x.WP5"}, " R 42\r\n", "x.WP5", wp5},
      {{"-o", "x.wp"}, "", "x.wp", wp42},
      {{"--to", "wp42", "-o", "x.wp5"}, " R 50\r\n", "x.wp5", wp42},
      {{"--to", "wp5"}, " R 42\r\n", "notes.wp5", wp5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document + " " + c.config);
    UnixFolder f;
    f.Write("notes.txt");
    f.Write("zirno.cnf", c.config);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-q", "notes.txt"});
    ASSERT_EQ(f.Run(args).exitCode, 0);
    EXPECT_EQ(ReadFile(f / c.document).substr(0, c.begins.size()), c.begins);
  }
}

}  // namespace
