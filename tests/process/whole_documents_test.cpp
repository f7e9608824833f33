// Whole documents through the program: in every format and both run modes,
// at every kind of end, an output that is a symbolic link stays a link, the
// file it leads to gets the whole document that a plain output gets or stays
// as it was, a link to /dev/full stays too, and two runs writing one name at
// once leave one of their two documents, never a mixture.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/format_cases.h"
#include "support/fault_shim.h"
#include "support/pco_file.h"
#include "support/process_runner.h"

namespace {

const std::vector<std::string> kLayout = {"/TI=N", "/IH=N", "/ST=1"};

std::string Outline(int paragraphs) {
  std::string text = ".HEAD 1  Whole documents\r\n";
  for (int i = 0; i < paragraphs; ++i)
    text += "\r\nParagraph " + std::to_string(i) + " with \x82 and a note@** at its foot\\ in it.\r\n";
  return text;
}

// A footnote that never closes its line: the run stops after it began, and
// after paragraphs enough that the WordPerfect documents keep some.
const std::string kStoppingOutline = Outline(300) + "\r\nsee@** a @** b\r\nnever reached\r\n";

bool IsLinkTo(const std::string& path, const std::string& to) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && std::filesystem::read_symlink(path) == to;
}

struct EndCase {
  std::string name;
  std::vector<std::string> args;  // the output is the third
  std::string input;              // into in.txt, or in.pco for run mode 2
  long fileSizeLimit;             // -1: none
  int exitCode;
  bool replaces;  // the document takes the target's place
};

std::vector<std::string> Conversion(const char* output, std::vector<std::string> extra) {
  std::vector<std::string> args = {"1", "IN.TXT", output};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

std::vector<EndCase> EndCases() {
  const std::string pco = PcoFile(400, 0x90, 0x180, 'p');
  std::vector<EndCase> cases;
  for (const FormatCase& f : DosFormats(kLayout)) {
    const char* output = f.dosOutput.c_str();
    cases.push_back({f.name + "Done", Conversion(output, f.dosOptions), Outline(40), -1, 0, true});
    cases.push_back({f.name + "StoppedOnBadInput", Conversion(output, f.dosOptions), kStoppingOutline, -1, 3, true});
    cases.push_back({f.name + "RefusedBeforeItBegan", Conversion(output, With(f.dosOptions, "/QQ=1")), Outline(40), -1,
                     3, false});
    cases.push_back({f.name + "FailedAtTheFileSizeLimit", Conversion(output, f.dosOptions), Outline(2000), 4096, 101,
                     false});
  }
  cases.push_back({"PcoDone", {"2", "IN.PCO", "OUT.PCO"}, pco, -1, 0, true});
  cases.push_back({"PcoRefused", {"2", "IN.PCO", "OUT.PCO"}, pco.substr(0, 100), -1, 3, false});
  cases.push_back({"PcoFailedAtTheFileSizeLimit", {"2", "IN.PCO", "OUT.PCO"}, pco, 100, 101, false});
  return cases;
}

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class LinkedOutput : public testing::TestWithParam<EndCase> {
 protected:
  static std::string InputFile() { return GetParam().args[0] == "2" ? "in.pco" : "in.txt"; }
  // A new output gets the name as typed; an existing one, here the link,
  // keeps its own.
  static std::string NewOutputFile() { return GetParam().args[2]; }
  static std::string OutputFile() {
    std::string name = GetParam().args[2];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
  static ProcessResult Run(const TempDir& dir) {
    WriteFile(dir / InputFile(), GetParam().input);
    ZirnoSetup setup;
    setup.cwd = dir.path;
    setup.fileSizeLimit = GetParam().fileSizeLimit;
    return RunZirnoWith(GetParam().args, setup);
  }
};

TEST_P(LinkedOutput, TheLinkStaysAndItsFileGetsTheWholeDocumentOrStaysAsItWas) {
  const EndCase& c = GetParam();
  TempDir plain;
  ASSERT_EQ(Run(plain).exitCode, c.exitCode);
  const std::string document = c.replaces ? ReadFile(plain / NewOutputFile()) : "";
  ASSERT_EQ(document.empty(), !c.replaces);

  TempDir dir;
  WriteFile(dir / "real.doc", "the old document");
  chmod((dir / "real.doc").c_str(), 0640);
  ASSERT_EQ(symlink("real.doc", (dir / OutputFile()).c_str()), 0);
  const ProcessResult r = Run(dir);
  EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
  EXPECT_TRUE(IsLinkTo(dir / OutputFile(), "real.doc"));
  EXPECT_EQ(ReadFile(dir / "real.doc"), c.replaces ? document : "the old document");
  struct stat st;
  ASSERT_EQ(stat((dir / "real.doc").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{InputFile(), OutputFile(), "real.doc"}));
}

// Whatever the run had written to the device makes it fail with 101.
TEST_P(LinkedOutput, ALinkToAFullDeviceStays) {
  const EndCase& c = GetParam();
  TempDir dir;
  ASSERT_EQ(symlink("/dev/full", (dir / OutputFile()).c_str()), 0);
  const ProcessResult r = Run(dir);
  if (c.exitCode == 3) {
    EXPECT_TRUE(r.exitCode == 3 || (c.replaces && r.exitCode == 101)) << r.out;
  } else {
    EXPECT_EQ(r.exitCode, 101) << r.out;
  }
  EXPECT_TRUE(IsLinkTo(dir / OutputFile(), "/dev/full"));
  EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{InputFile(), OutputFile()}));
}

INSTANTIATE_TEST_SUITE_P(Ends, LinkedOutput, testing::ValuesIn(EndCases()),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Both runs start together and overlap; whichever takes the name last, or
// copies into a document with a second name last, the document is all of one
// of them.
TEST(TwoRunsAtOnce, LeaveOneOfTheirTwoDocumentsWhole) {
  const std::string outlines[2] = {Outline(30000), Outline(20000) + "\r\nThe other outline.\r\n"};
  struct Format {
    const char* output;
    const char* file;
    std::vector<std::string> extra;
  };
  std::vector<Format> formats = {{"OUT.WP", "OUT.WP", kLayout}, {"OUT.WP", "OUT.WP", With(kLayout, "/xR=50")}};
#ifdef ZIRNO_HAVE_ODT
  formats.push_back({"OUT.ODT", "OUT.ODT", kLayout});
#endif
  for (std::size_t round = 0; round < 20; ++round) {
    const Format& f = formats[round % formats.size()];
    SCOPED_TRACE("round " + std::to_string(round) + ", " + f.output + " " + f.extra.back());
    TempDir dir;
    auto run = [&](int job) {
      std::vector<std::string> args = {"1", job == 0 ? "A.TXT" : "B.TXT", f.output};
      args.insert(args.end(), f.extra.begin(), f.extra.end());
      return RunZirno(args, "", {}, dir.path);
    };
    WriteFile(dir / "a.txt", outlines[0]);
    WriteFile(dir / "b.txt", outlines[1]);
    std::string whole[2];
    for (int job = 0; job < 2; ++job) {
      ASSERT_EQ(run(job).exitCode, 0);
      whole[job] = ReadFile(dir / f.file);
    }
    // Every other round the document has a second name: both runs copy
    // into the one file.
    const bool linked = round % 2 == 1;
    if (linked) {
      ASSERT_EQ(link((dir / f.file).c_str(), (dir / "SECOND.NAM").c_str()), 0);
    }
    ProcessResult results[2];
    std::thread second([&] { results[1] = run(1); });
    results[0] = run(0);
    second.join();
    EXPECT_EQ(results[0].exitCode, 0) << results[0].out;
    EXPECT_EQ(results[1].exitCode, 0) << results[1].out;
    const std::string left = ReadFile(dir / f.file);
    EXPECT_TRUE(left == whole[0] || left == whole[1]) << left.size() << " bytes";
    std::set<std::string> names = {"a.txt", "b.txt", f.file};
    if (linked) {
      names.insert("SECOND.NAM");
      EXPECT_TRUE(ReadFile(dir / "SECOND.NAM") == left) << "the names differ";
    }
    EXPECT_EQ(FolderEntries(dir.path), names);
  }
}

// A folder that lets no named temporary file be made: an existing document
// that can be written is written through itself; a new one needs no name
// until it is complete, and is made.
TEST(FolderRefusingTemporaryFiles, WritesAnExistingDocumentThroughItself) {
  Fault refused;
  refused.call = "open";
  refused.at = 1;
  refused.all = true;
  refused.error = EACCES;
  refused.path = ".zirno-unfinished-";
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "existing document" : "new document");
    TempDir dir;
    WriteFile(dir / "in.txt", Outline(40));
    if (existing) WriteFile(dir / "out.wp", "the old document");
    struct stat before {};
    stat((dir / "out.wp").c_str(), &before);
    const ProcessResult r = RunZirnoWith(Conversion("OUT.WP", kLayout), FaultSetup(refused, dir.path, dir.path));
    if (existing) {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      struct stat after {};
      ASSERT_EQ(stat((dir / "out.wp").c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(ReadFile(dir / "out.wp").substr(0, 2), "\xEF\x80");
      EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{"in.txt", "out.wp"}));
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(ReadFile(dir / "OUT.WP").substr(0, 2), "\xEF\x80");
      EXPECT_EQ(FolderEntries(dir.path), (std::set<std::string>{"in.txt", "OUT.WP"}));
    }
  }
}

}  // namespace
