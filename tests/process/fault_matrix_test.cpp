// The program with one host call failing: for each call, each error and each
// call number that a fault-free run reaches, in every format and both run
// modes, over a new and over an existing output, the exit code and the
// message agree with the README's table, the input stays as it was, an
// existing output stays byte for byte, a new one is a prefix of the right
// WordPerfect document, a whole page or not there at all, no temporary file
// is left, and an interrupted call changes nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/conversion_harness.h"
#include "support/fault_shim.h"
#include "support/format_cases.h"
#include "support/html_reader.h"
#include "support/process_runner.h"
#include "support/pco_file.h"

namespace {

struct FileContents {
  std::string name;  // below the folder the program starts in
  std::string bytes;
};

struct Scenario {
  std::string name;
  std::vector<std::string> args;
  std::vector<FileContents> files;  // the input and whatever else is there before the run
  std::string output;               // the host name the output gets
  // A document cut short that still opens is kept where there was none.
  bool cutShortOpens = false;
  // A page is completed at any end, with the notes it could read back.
  bool page = false;
  // The calls its run makes besides kEveryRunCalls and those of its kind of
  // output, over a new output and over an existing one; the scenarios below
  // put them together in calls.
  std::vector<std::string> callsNew;
  std::vector<std::string> callsOverExisting;
  std::vector<std::string> calls;
};

// The calls that every run makes.
const std::vector<std::string> kEveryRunCalls = {"open", "read", "write", "close", "fstat", "stat", "lstat", "statvfs"};

// A new output is made without a name and linked to its own where the
// folder's file system allows it, and renamed from a temporary name where
// it does not: which one a run makes is the machine's choice.
const std::vector<std::string> kNewOutputCalls = {"linkat", "rename"};
// A new output's name is looked up in a listing of its folder on some file
// systems and without one on others.
const std::vector<std::string> kNewOutputListingCalls = {"opendir", "readdir"};
// An output made over an existing one keeps its permission bits and takes
// its place by a rename.
const std::vector<std::string> kOverExistingCalls = {"fchmod", "rename"};

// Paragraphs that end in several blocks of the output, a footnote and a
// heading, so that the document takes a number of writes.
std::string Outline() {
  std::string text = ".HEAD 1  Faults\r\n";
  for (int i = 0; i < 40; ++i) {
    text += "\r\n";
    for (int line = 0; line < 8; ++line) text += "Text with \xF4underlined\xF5 words and \x82 accents " + std::to_string(i) + "\r\n";
    if (i % 5 == 0) text += "A note @**at the foot\\ of it.\r\n";
    if (i % 4 == 3) text += ".HEAD 2  Section " + std::to_string(i) + "\r\n";
  }
  return text;
}

// Paragraphs with footnotes too many for the page's memory, so that the
// notes wait in the spill file and are read back at the end.
std::string NotesOutline() {
  std::string text = ".HEAD 1  Notes\r\n";
  const std::string note(2500, 'n');
  for (int i = 0; i < 40; ++i) text += "\r\nText " + std::to_string(i) + " @**" + note + "\\ and on.\r\n";
  return text;
}

std::string Pco() {
  std::string pco = PcoFile(400, 0x90, 0x180, 'a');
  for (std::size_t at = 0x90; at < 0x180; at += 7) pco[at] = '\x0F';
  for (std::size_t at = 0x94; at < 0x180; at += 11) pco[at] = '\x10';
  return pco;
}

std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Each format and run mode 2, over a new output and over an existing one.
const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> kScenarios = [] {
    // The configuration file is read after the output is opened. A page
    // gets footnotes enough that its notes wait in the spill file.
    std::vector<Scenario> jobs;
    for (const FormatCase& f : DosWrittenFormats({"/TI=N", "/IH=N", "/ST=1"})) {
      const bool page = f.row->format == DocumentFormat::Html;
      Scenario job{f.name, {"1", "IN.TXT", f.dosOutput}, {{"in.txt", page ? NotesOutline() : Outline()}}, f.dosOutput,
                   false, false, {}, {}, {}};
      job.args.insert(job.args.end(), f.dosOptions.begin(), f.dosOptions.end());
      job.files.push_back({"zirno.cnf", " P Y\r\n"});
      job.cutShortOpens = MemoryWriter(f.row->format).writer->CutShortOpens();
      job.page = page;
      job.callsNew = kNewOutputListingCalls;
      jobs.push_back(job);
    }
    jobs.push_back({"PcoCopy", {"2", "SMALL.PCO", "COPY.PCO"}, {{"small.pco", Pco()}}, "COPY.PCO", false, false,
                    {"opendir", "readdir"}, {}, {}});
    std::vector<Scenario> all;
    for (const Scenario& job : jobs) {
      all.push_back(job);
      all.back().name += "New";
      all.back().calls = Joined({kEveryRunCalls, job.callsNew, kNewOutputCalls});
      all.push_back(job);
      all.back().name += "OverExisting";
      all.back().files.push_back({job.output, "an older document that the run replaces"});
      all.back().calls = Joined({kEveryRunCalls, job.callsOverExisting, kOverExistingCalls});
    }
    return all;
  }();
  return kScenarios;
}

// The folder tree of one run: drive C, the program started in C:\WORK.
struct Tree {
  TempDir c;
  explicit Tree(const Scenario& s) {
    std::filesystem::create_directory(c / "work");
    for (const FileContents& f : s.files) WriteFile(Work(f.name), f.bytes);
  }
  std::string Work(const std::string& name) const { return c / ("work/" + name); }
  std::set<std::string> Entries() const { return FolderEntries(c / "work"); }
  ProcessResult Run(const Scenario& s, const Fault& fault, const std::string& countsFile = {}) const {
    return RunZirnoWith(s.args, FaultSetup(fault, c.path, c / "work", countsFile));
  }
};

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The messages of the stops with code 3 that a failing call can lead to.
const char* const kRefusals[] = {
    "\acannot find --or open-- input file\n\a\a\a\n",
    "\anot enough space on output drive\n\a\a\a\n",
    "\aCannot create output file. Disk probably full.\n",
    "\aCannot find or read input file.\n\a\a\a\n",
    "\aCannot create output file.\n\a\a\a\n",
};

// The failure numbers of the README's table.
const std::set<int> kFailureNumbers = {2, 3, 4, 5, 29, 30, 31, 100, 101, 203};

// Empty when the console's text is what the exit code stands for.
std::string ConsoleProblem(const ProcessResult& r, const ProcessResult& clean) {
  if (r.exitCode == 0) return r.out == clean.out ? "" : "exit 0 with other console text";
  if (r.exitCode == 255) return EndsWith(r.out, "^C\n") ? "" : "exit 255 without ^C";
  if (kFailureNumbers.count(r.exitCode) &&
      EndsWith(r.out, "\n\aUnrecognized error. Aborting.\nError code is " + std::to_string(r.exitCode) + "\n"))
    return "";
  if (r.exitCode == 3)
    for (const char* refusal : kRefusals)
      if (EndsWith(r.out, refusal)) return "";
  return "exit code " + std::to_string(r.exitCode) + " is not in the table or has the wrong message";
}

struct FaultKind {
  const char* name;
  int error;
  const char* shortBytes;  // "" for a plain failure
};

const FaultKind kFaultKinds[] = {
    {"EIO", EIO, ""},
    {"ENOSPC", ENOSPC, ""},
    {"EACCES", EACCES, ""},
    {"EMFILE", EMFILE, ""},
    {"EINTR", EINTR, ""},
    {"ShortThenEIO", EIO, "half"},
    {"ShortThenENOSPC", ENOSPC, "half"},
};

struct MatrixCase {
  std::size_t scenario;
  std::string call;
  FaultKind kind;
};

std::vector<MatrixCase> MatrixCases() {
  std::vector<MatrixCase> cases;
  for (std::size_t s = 0; s < Scenarios().size(); ++s)
    for (const std::string& call : Scenarios()[s].calls)
      for (const FaultKind& kind : kFaultKinds) {
        const bool transfers = call == "read" || call == "write";
        if (*kind.shortBytes && !transfers) continue;
        cases.push_back({s, call, kind});
      }
  return cases;
}

void PrintTo(const MatrixCase& c, std::ostream* os) {
  *os << Scenarios()[c.scenario].name << ", " << c.call << ", " << c.kind.name;
}

bool IsNewOutputCall(const Scenario& s, const std::string& call) {
  return EndsWith(s.name, "New") && std::count(kNewOutputCalls.begin(), kNewOutputCalls.end(), call) > 0;
}

bool MayListFolder(const Scenario& s, const std::string& call) {
  return EndsWith(s.name, "New") &&
         std::count(kNewOutputListingCalls.begin(), kNewOutputListingCalls.end(), call) > 0;
}

// Why a run on this machine makes none of a call that a new output makes on
// others.
std::string NotMadeHere(const std::string& call) {
  if (call == "opendir" || call == "readdir")
    return "the output's folder is not listed on this file system: the new name was looked up without it";
  return call == "linkat" ? "the temporary folder's file system makes no nameless files here: a new output is renamed"
                          : "the temporary folder's file system makes nameless files here: a new output is linked";
}

// The matrix fails the calls that the scenarios say their runs make: a run
// that makes another call, or none of one it is said to make, would leave a
// call untested or a case that cannot run.
class FaultMatrixCalls : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultMatrixCalls, AreTheCallsEachRunMakes) {
  const Scenario& s = Scenarios()[GetParam()];
  Tree tree(s);
  const std::string counts = tree.c / "counts";
  const ProcessResult clean = tree.Run(s, {}, counts);
  ASSERT_EQ(clean.exitCode, 0) << clean.out;
  const std::map<std::string, long> made = ReadCallCounts(counts);
  int newOutputCalls = 0;
  for (const auto& [call, number] : made) {
    if (number == 0) continue;
    EXPECT_TRUE(std::count(s.calls.begin(), s.calls.end(), call)) << s.name << " makes " << number << " " << call
                                                                  << " calls that the matrix does not fail";
    newOutputCalls += IsNewOutputCall(s, call);
  }
  for (const std::string& call : s.calls) {
    if (IsNewOutputCall(s, call) || MayListFolder(s, call)) continue;
    EXPECT_TRUE(made.count(call) && made.at(call) > 0) << s.name << " makes no " << call << " call";
  }
  if (EndsWith(s.name, "New")) {
    EXPECT_EQ(newOutputCalls, 1) << s.name << " should either link or rename its output";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultMatrixCalls, testing::Range<std::size_t>(0, Scenarios().size()),
                         [](const auto& info) { return Scenarios()[info.param].name; });

class FaultMatrix : public testing::TestWithParam<MatrixCase> {};

TEST_P(FaultMatrix, EveryCallNumberEndsSoundly) {
  const Scenario& s = Scenarios()[GetParam().scenario];
  const FaultKind& kind = GetParam().kind;
  const std::string& call = GetParam().call;

  Tree cleanTree(s);
  const std::string counts = cleanTree.c / "counts";
  const ProcessResult clean = cleanTree.Run(s, {}, counts);
  ASSERT_EQ(clean.exitCode, 0) << clean.out;
  const std::string right = ReadFile(cleanTree.Work(s.output));
  ASSERT_FALSE(right.empty()) << "the run wrote no " << s.output;
  const std::set<std::string> cleanEntries = cleanTree.Entries();
  const long calls = ReadCallCounts(counts)[call];
  if (calls == 0 && (IsNewOutputCall(s, call) || MayListFolder(s, call))) GTEST_SKIP() << NotMadeHere(call);
  ASSERT_GT(calls, 0) << s.name << " makes no " << call << " call";

  for (long n = 1; n <= calls; ++n) {
    SCOPED_TRACE(call + " number " + std::to_string(n) + " failing with " + kind.name);
    Tree tree(s);
    const std::string before = FileExists(tree.Work(s.output)) ? ReadFile(tree.Work(s.output)) : "";
    const bool existedBefore = FileExists(tree.Work(s.output));
    Fault fault;
    fault.call = call;
    fault.at = n;
    fault.error = kind.error;
    fault.shortBytes = kind.shortBytes;
    const ProcessResult r = tree.Run(s, fault);

    EXPECT_EQ(ConsoleProblem(r, clean), "") << r.out;
    for (const FileContents& f : s.files) {
      if (f.name == s.output) continue;
      EXPECT_EQ(ReadFile(tree.Work(f.name)), f.bytes) << f.name << " changed";
    }
    for (const std::string& entry : tree.Entries()) EXPECT_TRUE(cleanEntries.count(entry)) << entry << " made";

    const bool exists = FileExists(tree.Work(s.output));
    const std::string after = exists ? ReadFile(tree.Work(s.output)) : "";
    if (kind.error == EINTR || r.exitCode == 0) {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(r.out, clean.out);
      EXPECT_EQ(Difference(after, right), "");
    } else if (existedBefore) {
      EXPECT_TRUE(exists) << "the existing output is gone";
      EXPECT_EQ(Difference(after, before), "") << "the existing output changed";
    } else if (exists) {
      EXPECT_TRUE(s.cutShortOpens) << "a document cut short that no reader opens is left behind";
      if (s.page)
        EXPECT_EQ(PageProblem(after), "") << "the failed run left no whole page";
      else
        EXPECT_EQ(Difference(after, right.substr(0, after.size())), "") << "the output is no prefix of the right one";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, FaultMatrix, testing::ValuesIn(MatrixCases()), [](const auto& info) {
  return Scenarios()[info.param.scenario].name + "_" + info.param.call + "_" + info.param.kind.name;
});

}  // namespace
