// The Unix face through the program as a process: which command lines it
// takes, host names, where each document goes, standard streams, messages
// and exit codes, several files at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/format_cases.h"
#include "support/odt_reader.h"
#include "support/unix_folder.h"
#include "writer/odt_available.h"

namespace {

TEST(UnixFace, ACommandLineThatDoesNotBeginWithANumberIsTheUnixFaces) {
  // Near misses of a run number: "1.5" and "1 " begin with a digit but are not a whole number and
  // nothing else, and an empty argument is a file name like any other.
  for (const char* first : {"x", "1.5", "1 ", ""}) {
    SCOPED_TRACE(std::string("\"") + first + "\"");
    UnixFolder f;
    // None of the named files exists. With one job the messages follow the command line, so the
    // error for the first argument must open standard error, which shows that it was taken as an
    // outline and not as a run mode.
    const ProcessResult r = f.Run({first, "in.txt", "out.wp", "-j1"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find("ZIRNO -  Version"), std::string::npos);
    // An empty name would leave a gap in the message, so it is shown as a pair of quotes.
    const std::string shown = *first ? first : "''";
    EXPECT_EQ(r.err.find("zirno: " + shown + ": cannot open: No such file or directory\n"), 0u) << r.err;
    EXPECT_EQ(r.exitCode, 1);
  }
  // A file named as a number is given as a path.
  UnixFolder f;
  // Without a second argument, Write fills the file with kNotes, an outline that converts without
  // a warning.
  f.Write("1");
  const ProcessResult r = f.Run({"./1", "--to", "wp5"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "1.wp5")));
}

TEST(UnixFace, HostNamesOfAnyKindAreUsedAsGivenAndEachDocumentGoesBesideItsOutline) {
  UnixFolder f;
  const std::string deep = "Committee papers/Autumn term of the year/Working group on budgets/Minutes/";
  // 204 bytes: far more than a DOS name of 8 and 3, yet within the 255 bytes common Unix file
  // systems allow for one name.
  const std::string longName = std::string(200, 'n') + ".txt";
  struct Case {
    std::string input;  // as given; below the folder unless absolute
    std::string document;
  };
  // Only the last dot and what follows it give way to ".wp5": "two.dots.in.name.md" keeps its
  // first three dots, and "ends in a dot." loses just the final one. The leading dot of ".hidden"
  // starts the name and no extension, so there ".wp5" is added.
  const Case cases[] = {
      {deep + "Meeting notes of 12 October.txt", deep + "Meeting notes of 12 October.wp5"},
      {"report notes.txt", "report notes.wp5"},
      {"Protokoll \xC3\x9C" "bersicht \xE2\x84\x96" "3.txt", "Protokoll \xC3\x9C" "bersicht \xE2\x84\x96" "3.wp5"},
      {"no extension", "no extension.wp5"},
      {"two.dots.in.name.md", "two.dots.in.name.wp5"},
      {".hidden", ".hidden.wp5"},
      {"ends in a dot.", "ends in a dot.wp5"},
      {longName, std::string(200, 'n') + ".wp5"},
      {f / "absolute.txt", "absolute.wp5"},
  };
  std::vector<std::string> args = {"--to=wp5"};
  for (const Case& c : cases) {
    // Write takes names below the test folder, so an absolute name loses the folder and the slash
    // after it (hence the + 1). The program still gets the name uncut.
    f.Write(c.input.rfind(f.dir.path, 0) == 0 ? c.input.substr(f.dir.path.size() + 1) : c.input);
    args.push_back(c.input);
  }
  // Unix resolves "elsewhere/.." by walking through the folder, so that path works only while
  // "elsewhere" exists.
  std::filesystem::create_directory(f / "elsewhere");
  f.Write("elsewhere/../relative.txt");
  args.push_back("elsewhere/../relative.txt");
  const ProcessResult r = f.Run(args);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    EXPECT_TRUE(IsWp5(ReadFile(f / c.document)));
  }
  // The document of "elsewhere/../relative.txt" lands in the folder the path leads to, the top
  // one, and not in "elsewhere".
  EXPECT_TRUE(IsWp5(ReadFile(f / "relative.wp5")));
  EXPECT_EQ(ReadFile(f / "report notes.txt"), kNotes);
}

TEST(UnixFace, OutputAndOutputDirNameTheDocument) {
  UnixFolder f;
  f.Write("a.txt");
  f.Write("b.txt");
  std::filesystem::create_directory(f / "out dir");
  // There is no folder "sub", so the path fails although it would shorten to "given.wp5": a given
  // path goes to the system as it stands.
  const ProcessResult missing = f.Run({"-o", "sub/../given.wp5", "a.txt"});
  EXPECT_EQ(missing.err, "zirno: sub/../given.wp5: cannot create: no such file or folder\n");
  EXPECT_EQ(missing.exitCode, 1);
  // The value may be joined to -o, and without --to the format comes from the extension: .wp5
  // here, and in the next run .wp, whose document must fail the WordPerfect 5 check.
  EXPECT_EQ(f.Run({"a.txt", "-ogiven.wp5"}).exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "given.wp5")));
  EXPECT_EQ(f.Run({"--output=given.wp", "a.txt"}).exitCode, 0);
  EXPECT_FALSE(IsWp5(ReadFile(f / "given.wp")));
  // A web page by either of its extensions, and beside its outline as .htm.
  EXPECT_EQ(f.Run({"-o", "page.HTML", "a.txt"}).exitCode, 0);
  // rfind with position 0 looks at the start only, so this asks whether the page begins with the
  // doctype.
  EXPECT_EQ(ReadFile(f / "page.HTML").rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(f.Run({"--to", "html", "b.txt"}).exitCode, 0);
  EXPECT_EQ(ReadFile(f / "b.htm").rfind("<!DOCTYPE html>", 0), 0u);
  // ".name" stands for no format; --to settles it, and the given name is kept without an added
  // extension.
  EXPECT_EQ(f.Run({"--to", "wp5", "-o", "any.name", "a.txt"}).exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "any.name")));
  // Both a relative and an absolute outline keep just their file name in the output folder, whose
  // own name has a space and a closing slash.
  const ProcessResult dir = f.Run({"--output-dir", "out dir/", "--to", "wp42", "-q", "a.txt", f / "b.txt"});
  EXPECT_EQ(dir.err, "");
  EXPECT_EQ(dir.exitCode, 0);
  EXPECT_TRUE(FileExists(f / "out dir/a.wp"));
  EXPECT_TRUE(FileExists(f / "out dir/b.wp"));
  EXPECT_FALSE(FileExists(f / "a.wp"));
}

// Each refusal in one line on standard error, exit code 2, and no document.
TEST(UnixFace, ACommandLineThatCannotBeFollowedWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::string more = " (zirno --help tells more)\n";
  const Case cases[] = {
      {{}, ""},  // the DOS face's menu: not this face
      {{"--bogus", "a.txt"}, "zirno: unknown option '--bogus'" + more},
      {{"-x", "a.txt"}, "zirno: unknown option '-x'" + more},
      {{"a.txt", "-o"}, "zirno: option '-o' needs a value" + more},
      {{"a.txt", "--to"}, "zirno: option '--to' needs a value" + more},
      {{"a.txt", "--to=pdf"}, "zirno: --to takes wp42, wp5, odt, html or docx, not 'pdf'" + more},
      {{"a.txt", "-j", "0"}, "zirno: --jobs takes a whole number from 1 up, not '0'" + more},
      {{"a.txt", "--jobs=2x"}, "zirno: --jobs takes a whole number from 1 up, not '2x'" + more},
      {{"a.txt", "--encoding=latin1"}, "zirno: --encoding takes auto, utf-8, utf-8-marks or cp437, not 'latin1'" + more},
      {{"a.txt", "--quiet=yes"}, "zirno: option '--quiet' takes no value" + more},
      {{"a.txt", "--center-title=yes"}, "zirno: option '--center-title' takes no value" + more},
      {{"a.txt", "--title", "maybe"}, "zirno: --title takes auto, yes or no, not 'maybe'" + more},
      {{"a.txt", "--text-spacing=3"}, "zirno: --text-spacing takes 1 or 2, not '3'" + more},
      {{"a.txt", "--numbering=roman"}, "zirno: --numbering takes auto or fixed, not 'roman'" + more},
      {{"a.txt", "--underline=<>"},
       "zirno: --underline takes ON,OFF: two characters, or \\ and a number for either, not '<>'" + more},
      {{"a.txt", "--underline=\\300,>"},
       "zirno: --underline takes ON,OFF: two characters, or \\ and a number for either, not '\\300,>'" + more},
      {{"a.txt", "--underline=<,<"}, "zirno: the underline-on and underline-off characters are the same" + more},
      {{"-q"}, "zirno: no outline named" + more},
      {{"a.txt", "b.txt", "-o", "x.wp5"}, "zirno: -o names the document of one outline, not of 2" + more},
      {{"a.txt", "-o", "x.wp5", "--output-dir", "."}, "zirno: -o and --output-dir name the document twice" + more},
      {{"a.txt", "-o", "x.pdf"}, "zirno: the extension of x.pdf names no format (.wp, .wp5, .odt, .htm, .html or .docx); give --to" + more},
      {{"a.txt", "-o", "x"}, "zirno: the extension of x names no format (.wp, .wp5, .odt, .htm, .html or .docx); give --to" + more},
      {{"-", "-"}, "zirno: standard input is named more than once" + more},
      {{"-", "a.txt"}, "zirno: standard input is converted alone, or with -o" + more},
      {{"-", "--output-dir", "."}, "zirno: standard input has no name for its document in --output-dir; give -o" + more},
      {{"a.txt", "--output-dir", "missing"}, "zirno: --output-dir missing: No such file or directory" + more},
      {{"a.txt", "--output-dir", "a.txt"}, "zirno: --output-dir a.txt: not a folder" + more},
      {{"a.txt", "--config", "missing.cnf"},
       "zirno: missing.cnf: cannot read the configuration file: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    if (c.args.empty()) continue;
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    UnixFolder f;
    f.Write("a.txt");
    f.Write("b.txt");
    const ProcessResult r = f.Run(c.args);
    EXPECT_EQ(r.err, c.error);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.exitCode, 2);
    for (const char* document : {"a.odt", "b.odt", "x.odt", "x.wp5", "x.pdf", "x", "a.wp5"})
      EXPECT_FALSE(FileExists(f / document)) << document;
  }
}

TEST(UnixFace, OptionsMayFollowTheOutlinesAndDoubleDashEndsThem) {
  UnixFolder f;
  f.Write("a.txt");
  f.Write("-dash.txt");
  // "--to wp5" comes after a.txt and still governs it. Without "--", the leading dash of
  // "-dash.txt" would make it a group of short options.
  const ProcessResult r = f.Run({"a.txt", "--to", "wp5", "-q", "--", "-dash.txt"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(IsWp5(ReadFile(f / "a.wp5")));
  EXPECT_TRUE(IsWp5(ReadFile(f / "-dash.wp5")));
  // Short options bundle, the last taking its value from what follows.
  f.Write("b.txt");
  // Read as -q, -v and -t with the value "wp42": q and v take no value, so the letters after them
  // are options again, while t takes all that is left.
  EXPECT_EQ(f.Run({"-qvtwp42", "b.txt"}).exitCode, 0);
  EXPECT_TRUE(FileExists(f / "b.wp"));
}

// The same document through pipes, for every format, as from file to file.
TEST(UnixFace, StandardInputAndOutputCarryTheDocumentThroughPipes) {
  UnixFolder f;
  f.Write("notes.txt");
  for (const FormatCase& c : WrittenFormats()) {
    const std::string format(c.row->name);
    SCOPED_TRACE(format);
    ASSERT_EQ(f.Run({"--to", format, "notes.txt", "-o", "file.doc"}).exitCode, 0);
    const std::string expected = ReadFile(f / "file.doc");
    // A page read from standard input has no file name to take as its title.
    std::string fromPipe = expected;
    if (const std::size_t title = fromPipe.find("<title>notes.txt</title>"); title != std::string::npos)
      fromPipe.replace(title, 24, "<title>Outline</title>");
    const ProcessResult piped = RunTool({"sh", "-c",
                                         "cd \"$1\" && cat notes.txt | \"$2\" --to \"$3\" - | cat > piped.doc; "
                                         "echo $?",
                                         "sh", f.dir.path, ZIRNO_BINARY, format});
    EXPECT_EQ(piped.out, "0\n");
    EXPECT_EQ(ReadFile(f / "piped.doc"), fromPipe);
    const ProcessResult toStdout = RunTool({"sh", "-c", "cd \"$1\" && \"$2\" --to \"$3\" notes.txt -o - | cat",
                                            "sh", f.dir.path, ZIRNO_BINARY, format});
    EXPECT_EQ(toStdout.out, expected);
  }
  EXPECT_FALSE(FileExists(f / "notes.odt"));
}

TEST(UnixFace, AStoppedFileIsToldWithItsLineTheOthersAreConvertedAndTheExitCodeIs1) {
  UnixFolder f;
  f.Write("good.txt");
  // The second @** comes while the first footnote is still open, which stops the file. A single
  // @** left open until the outline ends gives only a warning.
  f.Write("broken.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  // An older document under the name the stopped run would use: it must survive, so a failed
  // conversion may not empty or remove it.
  f.Write("broken.wp5", "the old document");
  f.Write("plain.txt", "plain text\r\n");
  f.Write("deep.txt", ".HEAD 1  A\r\n\r\ntext\r\n.HEAD 12 Too deep\r\n");
  // One job keeps the messages in the order of the command line, which the comparison relies on.
  // good.txt comes last, so it is converted only if the run goes on after four failures.
  const ProcessResult r =
      f.Run({"--to", "wp5", "-j1", "broken.txt", "plain.txt", "missing.txt", "deep.txt", "good.txt"});
  EXPECT_EQ(r.err,
            "zirno: broken.txt:3: missing footnote delimiter at or before this line\n"
            "zirno: plain.txt:1: not a structured file: its first line does not begin with .HEAD\n"
            "zirno: missing.txt: cannot open: No such file or directory\n"
            "zirno: deep.txt:4: too many outline levels\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(ReadFile(f / "broken.wp5"), "the old document");
  EXPECT_FALSE(FileExists(f / "plain.wp5"));
  EXPECT_FALSE(FileExists(f / "deep.wp5"));
  EXPECT_TRUE(IsWp5(ReadFile(f / "good.wp5")));
}

TEST(UnixFace, AMessageStaysOneLineWhateverTheNameHoldsInIt) {
  UnixFolder f;
  // The file need not exist, since the error for a missing file shows the name. The newline and
  // the tab each become one "?", while the spaces stay.
  const ProcessResult r = f.Run({"two\nlines\tand a tab.txt"});
  EXPECT_EQ(r.err, "zirno: two?lines?and a tab.txt: cannot open: No such file or directory\n");
  EXPECT_EQ(r.exitCode, 1);
}

TEST(UnixFace, WarningsNameTheirLineQuietKeepsThemBackVerboseNamesEachDocument) {
  UnixFolder f;
  f.Write("w.txt", ".HEAD 1  A\r\n@S3\r\ntext\r\n\xBF\xBF x\r\nsee@** never closed\r\n");
  const ProcessResult r = f.Run({"w.txt", "--to", "wp5"});
  EXPECT_EQ(r.err,
            "zirno: w.txt:2: warning: error in number after @S; command ignored\n"
            "zirno: w.txt:4: warning: double subscript; probably an error\n"
            "zirno: w.txt:5: warning: footnote begun here never closed; it ends with the outline\n");
  EXPECT_EQ(r.exitCode, 0);
  // Text after a Ctrl-Z, as where two files were joined, read as code page
  // 437 and as UTF-8 alike.
  f.Write("joined.txt", ".HEAD 1  A\r\n\r\ntext\r\n\x1A.HEAD 1  B\r\n");
  f.Write("joined utf8.txt", ".HEAD 1  Caf\xC3\xA9\r\n\r\ntext\x1A\r\nCaf\xC3\xA9\r\n");
  EXPECT_EQ(f.Run({"joined.txt", "joined utf8.txt", "--to", "wp5", "-j1"}).err,
            "zirno: joined.txt:4: warning: text after the end-of-file mark (Ctrl-Z) on this line was not read\n"
            "zirno: joined utf8.txt:3: warning: text after the end-of-file mark (Ctrl-Z) on this line was not read\n");
  const ProcessResult quiet = f.Run({"-q", "w.txt", "--to", "wp5"});
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.exitCode, 0);
  // -q and -v do not cancel each other: the warnings of w.txt and the 4.2 notice are held back,
  // and the line naming the document is still printed.
  const ProcessResult verbose = f.Run({"-qv", "w.txt", "--to", "wp42"});
  EXPECT_EQ(verbose.err, "zirno: w.txt: converted to w.wp\n");
  // The 4.2 notice once for the run, after its files.
  f.Write("v.txt");
  const ProcessResult wp42 = f.Run({"-v", "v.txt", "w.txt", "--to", "wp42", "-j1"});
  EXPECT_EQ(wp42.err.find("zirno: v.txt: converted to v.wp\n"), 0u) << wp42.err;
  const std::string notice = "zirno: warning: the first time WordPerfect 4.2 loads a document made here";
  // The first and the last place of the notice agree when it occurs once, but also when it is
  // absent; the next check rules that out.
  EXPECT_EQ(wp42.err.rfind(notice), wp42.err.find(notice));
  // Starting the search at size() - 2 passes over the closing newline and finds the one before the
  // last line. In "a\nb\n" it starts at index 2, finds the newline at 1, and the last line begins
  // at 2. That line must begin with the notice.
  EXPECT_EQ(wp42.err.substr(wp42.err.rfind('\n', wp42.err.size() - 2) + 1).rfind(notice, 0), 0u) << wp42.err;
}

TEST(UnixFace, AFileThatMustNotBeWrittenIsRefusedAndTheOthersGoOn) {
  UnixFolder f;
  f.Write("good.txt");
  // good.txt and good.md both lead to good.wp5. The outline named first keeps the document, and
  // the later one is refused instead of overwriting it.
  f.Write("good.md");
  f.Write("same.wp5");
  f.Write("locked.txt");
  f.Write("locked.wp5", "read-only document");
  // Moving a new file over an old one needs write permission on the folder, not on the file, so
  // mode 0444 alone would not protect a document replaced in that way.
  chmod((f / "locked.wp5").c_str(), 0444);
  f.Write("linked.txt");
  // linked.wp5 is another name for linked.txt. Comparing the names would miss this; the two have
  // to be recognised as one file.
  ASSERT_EQ(symlink("linked.txt", (f / "linked.wp5").c_str()), 0);
  f.Write("folder.txt");
  std::filesystem::create_directory(f / "folder.wp5");
  std::filesystem::create_directory(f / "adir");
  // "./good.txt" is good.txt spelt differently and must count as a repeat. With one job the
  // refusals come in the order of these arguments.
  const ProcessResult r = f.Run({"--to", "wp5", "-j1", "good.txt", "good.md", "./good.txt", "same.wp5",
                                 "locked.txt", "linked.txt", "folder.txt", "adir"});
  EXPECT_EQ(r.err,
            "zirno: good.md: its document good.wp5 is the document of good.txt too\n"
            "zirno: ./good.txt: named more than once\n"
            "zirno: same.wp5: its document same.wp5 would be the outline itself\n"
            "zirno: locked.txt: locked.wp5 is read-only, and is not replaced\n"
            "zirno: linked.txt: its document linked.wp5 would be the outline itself\n"
            "zirno: folder.txt: folder.wp5 is a folder\n"
            "zirno: adir: cannot open: Is a directory\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(IsWp5(ReadFile(f / "good.wp5")));
  EXPECT_EQ(ReadFile(f / "same.wp5"), kNotes);
  EXPECT_EQ(ReadFile(f / "locked.wp5"), "read-only document");
  // Read by its own name, the outline shows that nothing was written through the link.
  EXPECT_EQ(ReadFile(f / "linked.txt"), kNotes);
}

// Many files, each with many warnings, side by side: every line whole.
TEST(UnixFace, SeveralFilesAtOnceGiveTheSameDocumentsAndWholeMessageLines) {
  UnixFolder f;
  std::string outline = ".HEAD 1  A\r\n";
  // 9 is a number @S does not take, so each of these lines gives one warning: 200 for every file,
  // from lines that all look alike.
  for (int i = 0; i < 200; ++i) outline += "@S9\r\n";
  std::vector<std::string> files;
  for (int i = 0; i < 24; ++i) {
    files.push_back("outline number " + std::to_string(i) + " with a long name to make long lines.txt");
    f.Write(files.back(), outline + kNotes);
  }
  // One that stops, among them: the others are converted all the same.
  f.Write("broken.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  // The number of jobs stands at index 3, where it is replaced for the second run; an argument put
  // in before it would break that.
  std::vector<std::string> args = {"--to", "wp5", "--jobs", "8", "broken.txt"};
  args.insert(args.end(), files.begin(), files.end());
  const ProcessResult side = f.Run(args);
  EXPECT_EQ(side.exitCode, 1);
  // "zirno: outline number N with ... lines.txt:LINE: warning: ..." whole.
  const std::string begins = "zirno: outline number ";
  const std::string follows = " with a long name to make long lines.txt:";
  const std::string ends = ": warning: error in number after @S; command ignored";
  // Eight jobs share standard error, so the order of the lines is left open. Each line is judged
  // alone, and then all are counted.
  std::istringstream lines(side.err);
  int count = 0;
  for (std::string l; std::getline(lines, l);) {
    if (l == "zirno: broken.txt:3: missing footnote delimiter at or before this line") continue;
    const std::size_t name = l.find(follows);
    // Digits alone may stand between "number " and " with", and between the name and ": warning".
    // For outline 7, begins is 22 characters long and the first character that is no digit is at
    // 23, just where follows was found. The size is tested before the subtraction, which would
    // wrap around on a shorter line.
    const bool whole = l.rfind(begins, 0) == 0 && name != std::string::npos && l.size() > ends.size() &&
                       l.compare(l.size() - ends.size(), ends.size(), ends) == 0 &&
                       l.find_first_not_of("0123456789", begins.size()) == name &&
                       l.find_first_not_of("0123456789", name + follows.size()) == l.size() - ends.size();
    EXPECT_TRUE(whole) << l;
    ++count;
  }
  // Lines that are not whole are counted too, so 4800 shows that no line was lost, split or run
  // into another. It also needs kNotes to give no warnings of its own.
  EXPECT_EQ(count, 24 * 200);
  EXPECT_NE(side.err.find("zirno: broken.txt:3: missing footnote delimiter at or before this line\n"),
            std::string::npos);
  EXPECT_FALSE(FileExists(f / "broken.wp5"));
  // The documents must be read now, because the second run writes under the same names. Taking 4
  // characters off each name removes ".txt".
  std::vector<std::string> documents;
  for (const std::string& name : files) documents.push_back(ReadFile(f / (name.substr(0, name.size() - 4) + ".wp5")));
  // The same command line with one job in place of eight: the documents must match byte for byte,
  // however the work was shared out.
  args[3] = "1";
  EXPECT_EQ(f.Run(args).exitCode, 1);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(ReadFile(f / (files[i].substr(0, files[i].size() - 4) + ".wp5")), documents[i]) << files[i];
}

}  // namespace
