// zirno-all through the shell: today's file names converted beside themselves,
// the line for each file, the stops and exit codes, the runs at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process_runner.h"
#include "support/wpd_reader.h"
#include "writer/odt_available.h"

namespace {

namespace fs = std::filesystem;

const std::string kZirnoAll = std::string(ZIRNO_BUILD_DIR) + "/zirno-all";

// The two sentences of text are looked for in the finished documents, so a change here must be
// made in those checks too.
const std::string kOutline =
    ".HEAD 1  Minutes\r\n\r\nThe committee met on Tuesday.\r\n.HEAD 2  Decisions\r\n\r\nThe budget was approved.\r\n";

// A folder to work in and a temporary folder of its own, so that what
// zirno-all leaves behind there can be seen.
struct Batch {
  // The working folder holds inputs and documents; the other is handed over as TMPDIR. Both belong
  // to one Batch, so each test or case starts with empty folders.
  TempDir dir;
  TempDir tmp;
  std::string operator/(const std::string& name) const { return dir / name; }
  // Makes missing parent folders first, so a name may hold a path. The text can be anything, and
  // tests also write configuration files with it.
  void Outline(const std::string& name, const std::string& text = kOutline) const {
    fs::create_directories(fs::path(dir / name).parent_path());
    WriteFile(dir / name, text);
  }
  ProcessResult Run(const std::vector<std::string>& args, const std::string& program = kZirnoAll) const {
    return RunProgramFile(program, args, "", {{"TMPDIR", tmp.path}}, dir.path);
  }
  bool TmpIsEmpty() const { return fs::is_empty(tmp.path); }
};

std::string TextOf(const std::string& document) { return RunWpdTool("wpd2text", document).out; }
bool IsWp5(const std::string& document) { return ReadFile(document).rfind("\xFFWPC", 0) == 0; }
// Double spacing is the default and shows as a line height of 200% in the reader's output; its
// absence is how the tests see that ST 1 had an effect.
bool DoubleSpaced(const std::string& document) {
  return RunWpdTool("wpd2raw", document).out.find("fo:line-height: 200.0000%") != std::string::npos;
}

TEST(ZirnoAll, ConvertsLongNamesWithBlanksInDeepFoldersBesideEachInput) {
  Batch b;
  const std::string deep = "Committee papers/Autumn term of the year/Working group on budgets/Minutes/";
  // Only the last extension is replaced: two.dots.in.name.md gives two.dots.in.name.wp5. A name
  // without a dot just gets .wp5 added.
  const std::vector<std::string> inputs = {deep + "Meeting notes of 12 October.txt", "report notes.txt",
                                           "no extension", "two.dots.in.name.md"};
  for (const std::string& input : inputs) b.Outline(input);
  ProcessResult r = b.Run(inputs);
  EXPECT_EQ(r.exitCode, 0);
  // The whole output is compared, so the lines must come in the order of the arguments, one for
  // each file, with nothing between them.
  EXPECT_EQ(r.out, inputs[0] + " -> " + deep + "Meeting notes of 12 October.wp5: done\n" +
                       "report notes.txt -> report notes.wp5: done\n" +
                       "no extension -> no extension.wp5: done\n" +
                       "two.dots.in.name.md -> two.dots.in.name.wp5: done\n");
  for (const std::string& document : {deep + "Meeting notes of 12 October.wp5", std::string("report notes.wp5"),
                                      std::string("no extension.wp5"), std::string("two.dots.in.name.wp5")}) {
    SCOPED_TRACE(document);
    ASSERT_TRUE(FileExists(b / document));
    EXPECT_TRUE(IsWp5(b / document));
    EXPECT_NE(TextOf(b / document).find("The budget was approved."), std::string::npos);
  }
  EXPECT_EQ(ReadFile(b / inputs[1]), kOutline);
  EXPECT_TRUE(b.TmpIsEmpty());
}

TEST(ZirnoAll, AnAbsoluteNameIsAFileAndTheOptionsReachEveryRun) {
  Batch b;
  b.Outline("a.txt");
  b.Outline("b.txt");
  // /ST=1 makes single spacing, where the default is double.
  ProcessResult r = b.Run({"--to", "wp42", "-st:1", b / "a.txt", "b.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // The slash binds tighter than the plus, so each path is joined to the text behind its name
  // before the pieces are put together. A find that gives 0 means the output begins with this; the
  // wording after WARNING! is left open.
  EXPECT_EQ(r.out.find(b / "a.txt -> " + b / "a.wp: done\nb.txt -> b.wp: done\nWARNING!\n"), 0u) << r.out;
  // The program's 4.2 warning once for the batch, not once a file.
  EXPECT_EQ(r.out.find("WARNING!", r.out.find("WARNING!") + 1), std::string::npos);
  for (const char* document : {"a.wp", "b.wp"}) {
    SCOPED_TRACE(document);
    EXPECT_FALSE(IsWp5(b / document));
    EXPECT_NE(TextOf(b / document).find("The committee met on Tuesday."), std::string::npos);
    // Checked on both documents: -st:1 has to reach the run of every file and not just the first.
    EXPECT_FALSE(DoubleSpaced(b / document));
  }
}

TEST(ZirnoAll, TheConfigurationFileCountsAndWhatItLeavesOpenIsNotAsked) {
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string configName;
    std::string config;
    bool doubleSpaced;
  };
  const Case cases[] = {
      {"no configuration file: the defaults, no question", {}, "", "", true},
      {"zirno.cnf of the current folder", {}, "zirno.cnf", "ST 1\r\n", false},
      {"its name in any case, ended by Ctrl-Z", {}, "ZIRNO.CNF", "ST 1\r\n\x1A", false},
      {"the host file /xF names", {"/xF=settings folder/my.cnf"}, "settings folder/my.cnf", "ST 1\r\n", false},
      {"an option over the file", {"/ST=2"}, "zirno.cnf", "ST 1\r\n", true},
      {"--to over the file's version", {}, "zirno.cnf", " R 42\r\nST 1\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, as a configuration file from an earlier one would otherwise
    // still be found.
    Batch b;
    b.Outline("notes.txt");
    // The case without a configuration file has an empty name, which would stand for the folder
    // itself and can't be written.
    if (!c.configName.empty()) b.Outline(c.configName, c.config);
    std::vector<std::string> args = c.args;
    args.push_back("notes.txt");
    ProcessResult r = b.Run(args);
    // An exact match, so the text of any question put to the user would make it fail.
    EXPECT_EQ(r.out, "notes.txt -> notes.wp5: done\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(IsWp5(b / "notes.wp5"));
    EXPECT_EQ(DoubleSpaced(b / "notes.wp5"), c.doubleSpaced);
  }
}

// OpenDocument whatever version the configuration file names, so without
// the 4.2 warning; a stopped file keeps its old document.
TEST(ZirnoAll, ToOdtWritesOpenDocumentBesideEachInput) {
  if (!kOdtAvailable) GTEST_SKIP() << "this build writes no OpenDocument";
  Batch b;
  const std::string deep = "Committee papers/Autumn term/";
  b.Outline("report notes.txt");
  b.Outline(deep + "Meeting notes of 12 October.txt");
  b.Outline("broken.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  WriteFile(b / "broken.odt", "the old document");
  // Version 42 would by itself ask for WordPerfect 4.2. The names ending in .odt and the missing
  // 4.2 warning show that --to=odt outranks it.
  b.Outline("zirno.cnf", " R 42\r\nST 1\r\n");
  ProcessResult r = b.Run({"--to=odt", "report notes.txt", deep + "Meeting notes of 12 October.txt", "broken.txt"});
  EXPECT_EQ(r.out, "report notes.txt -> report notes.odt: done\n" + deep + "Meeting notes of 12 October.txt -> " +
                       deep + "Meeting notes of 12 October.odt: done\n" +
                       "broken.txt: stopped (exit code 3): Missing footnote delimiter at or before line 3 in "
                       "structured file. Aborting.\n");
  // One stopped file is enough for exit code 1, even though the other two documents are complete.
  EXPECT_EQ(r.exitCode, 1);
  for (const std::string& document : {std::string("report notes.odt"), deep + "Meeting notes of 12 October.odt"}) {
    SCOPED_TRACE(document);
    // The first call tests the archive's checksums, the second prints content.xml, the part of an
    // OpenDocument file that holds the text.
    EXPECT_EQ(RunTool({"unzip", "-tq", b / document}).exitCode, 0);
    EXPECT_NE(RunTool({"unzip", "-p", b / document, "content.xml"}).out.find("The budget was approved."),
              std::string::npos);
  }
  EXPECT_EQ(ReadFile(b / "broken.odt"), "the old document");
  EXPECT_TRUE(b.TmpIsEmpty());
}

TEST(ZirnoAll, ReportsTheWarningsOfADoneRun) {
  Batch b;
  // Both @S lines bring the same message, which the report gives once with a count; a different
  // message follows it on the same line.
  b.Outline("notes.txt", ".HEAD 1  A\r\n@S3\r\ntext\r\n@S\r\n\xBF\xBF x\r\n");
  ProcessResult r = b.Run({"notes.txt"});
  EXPECT_EQ(r.out,
            "notes.txt -> notes.wp5: done; Error in number after @S.  Ignoring command. (2 times) "
            "Double Subscripting.  Probable error. Check file.\n");
  // Warnings alone don't make the batch fail: the file counts as done.
  EXPECT_EQ(r.exitCode, 0);
}

TEST(ZirnoAll, AStoppedFileIsReportedKeepsItsOldDocumentAndTheOthersGoOn) {
  Batch b;
  b.Outline("broken notes.txt", ".HEAD 1  A\r\nsee@** a note\r\nmore @** text\r\n");
  WriteFile(b / "broken notes.wp5", "the old document");
  b.Outline("not an outline.txt", "plain text\r\n");
  b.Outline("good.txt");
  // It would write good.wp5 just as good.txt does. The file named first keeps the name, and the
  // later one is refused instead of overwriting its document.
  b.Outline("good.md");
  // An input that already ends in .wp5 has itself as output, so converting it would destroy the
  // outline.
  b.Outline("same.wp5");
  WriteFile(b / "locked.wp5", "read-only document");
  chmod((b / "locked.wp5").c_str(), 0444);
  b.Outline("locked.txt");
  // Good files stand between bad ones, to show that a stop doesn't end the batch. good.txt comes
  // twice, and its second mention is reported without a second conversion.
  ProcessResult r = b.Run({"broken notes.txt", "not an outline.txt", "missing.txt", "/srv/outlines/missing.txt",
                           "good.txt", "good.md", "good.txt", "same.wp5", "locked.txt"});
  EXPECT_EQ(r.out,
            "broken notes.txt: stopped (exit code 3): Missing footnote delimiter at or before line 3 in structured "
            "file. Aborting.\n"
            "not an outline.txt: stopped (exit code 3): Input is not a structured file.\n"
            "missing.txt: stopped: cannot find it, or it is not a file\n"
            "/srv/outlines/missing.txt: stopped: cannot find it, or it is not a file\n"
            "good.txt -> good.wp5: done\n"
            "good.md: stopped: good.txt writes good.wp5 too\n"
            "good.txt: stopped: named twice\n"
            "same.wp5: stopped: input and output files must be different\n"
            "locked.txt: stopped: locked.wp5 is read-only\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(ReadFile(b / "broken notes.wp5"), "the old document");
  EXPECT_EQ(ReadFile(b / "same.wp5"), kOutline);
  EXPECT_EQ(ReadFile(b / "locked.wp5"), "read-only document");
  EXPECT_FALSE(FileExists(b / "not an outline.wp5"));
  EXPECT_TRUE(b.TmpIsEmpty());
}

TEST(ZirnoAll, RefusesACallItCannotFollow) {
  // A format that isn't known, a job count of zero, one that is no number, options without a file,
  // and no arguments at all.
  const std::vector<std::string> calls[] = {
      {"--to", "pdf", "notes.txt"}, {"--jobs", "0", "notes.txt"}, {"--jobs", "x", "notes.txt"}, {"/ST=1"}, {}};
  for (const auto& args : calls) {
    // The empty call needs a label of its own, because args[0] and back() are undefined on an
    // empty vector.
    SCOPED_TRACE(args.empty() ? "no arguments" : args[0] + " " + args.back());
    Batch b;
    b.Outline("notes.txt");
    ProcessResult r = b.Run(args);
    // Exit code 2 means that the call itself was refused; a batch in which files stopped ends with
    // 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(FileExists(b / "notes.wp5"));
  }
}

// zirno-all beside a stand-in for the program: a shell script that runs in
// the job's drive folder and ends as a conversion that is done.
struct StandInBatch : Batch {
  TempDir bin;
  explicit StandInBatch(const std::string& script) {
    fs::copy_file(kZirnoAll, bin / "zirno-all");
    WriteFile(bin / "zirno", "#!/bin/sh\n" + script +
                                 "printf '1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\nBeginning to read Structured File\\n\\aDONE\\n'\n"
                                 "touch out.wp5\n");
    chmod((bin / "zirno").c_str(), 0755);
  }
  // Hides the function of the base and isn't virtual: called through a Batch reference, the real
  // zirno-all would run.
  ProcessResult Run(const std::vector<std::string>& args) const { return Batch::Run(args, bin / "zirno-all"); }
};

// A stand-in that counts the runs going on at once. Each run first waits
// until the batch has started `together` runs, and stops when that does not
// come; it notes when it finds `limit` others running.
std::string Counting(int together, int limit) {
  return "touch started\n"
         "n=0\n"
         "while [ $(ls -d ../*/started | wc -l) -lt " + std::to_string(together) + " ]; do\n"
         "  n=$((n + 1)); [ $n -gt 100 ] && exit 1; sleep 0.1\n"
         "done\n"
         "[ $(ls -d ../*/running 2>/dev/null | wc -l) -ge " + std::to_string(limit) +
         " ] && echo too many >>../../overlaps\n"
         "touch running; sleep 0.2; rm running\n";
}

TEST(ZirnoAll, RunsAsManyAtOnceAsJobsSaysAndNoMore) {
  struct Case {
    int jobs;
    int files;
  };
  // All files at once, strictly one after another, and more files than places, so that places must
  // be used again.
  for (const Case& c : {Case{4, 4}, Case{1, 3}, Case{3, 7}}) {
    SCOPED_TRACE(std::to_string(c.jobs) + " jobs");
    StandInBatch b(Counting(std::min(c.jobs, c.files), c.jobs));
    std::vector<std::string> args = {"--jobs", std::to_string(c.jobs)};
    std::string expected;
    for (int i = 0; i < c.files; ++i) {
      const std::string name = "notes " + std::to_string(i);
      b.Outline(name + ".txt");
      args.push_back(name + ".txt");
      // Expected in the order of the arguments, although runs side by side may end in another
      // order.
      expected += name + ".txt -> " + name + ".wp5: done\n";
    }
    ProcessResult r = b.Run(args);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(FileExists(b.tmp / "overlaps"));
  }
}

TEST(ZirnoAll, ATerminatedBatchEndsItsRunsAndPutsNoDocumentInPlace) {
  // Each run would be done after five seconds; the batch is ended once two
  // have started.
  StandInBatch b("touch ../../started.$$\nsleep 5\n");
  b.Outline("a.txt");
  b.Outline("b.txt");
  b.Outline("c.txt");
  WriteFile(b / "a.wp5", "the old document");
  // Each run leaves a file started.<process number>, and ${run##*.} takes the number back out of
  // the name. kill -0 sends nothing and only asks whether the process exists; a survivor adds a
  // line and breaks the match with 143, which is 128 plus SIGTERM's 15. With two jobs for three
  // files the last one is still waiting when the signal comes.
  ProcessResult r = RunTool(
      {"sh", "-c",
       "cd \"$1\" && TMPDIR=\"$2\" \"$3\" --jobs 2 a.txt b.txt c.txt & batch=$!\n"
       "until [ $(ls \"$2\" | grep -c started) -ge 2 ]; do sleep 0.05; done\n"
       "kill -TERM $batch; wait $batch; echo $?\n"
       "for run in \"$2\"/started.*; do kill -0 ${run##*.} 2>/dev/null && echo still running; done",
       "sh", b.dir.path, b.tmp.path, b.bin / "zirno-all"});
  EXPECT_EQ(r.out, "143\n");
  EXPECT_EQ(ReadFile(b / "a.wp5"), "the old document");
  EXPECT_FALSE(FileExists(b / "b.wp5"));
  EXPECT_FALSE(FileExists(b / "c.wp5"));
  EXPECT_EQ(RunTool({"sh", "-c", "ls \"$0\" | grep -v started", b.tmp.path}).out, "");
}

}  // namespace
