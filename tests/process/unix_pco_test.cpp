// The Unix face's .PCO copy through the program as a process: the copy run
// mode 2 makes, under host names, and its refusals.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "support/pco_file.h"
#include "support/unix_folder.h"

namespace {

// Underline codes inside and outside the region, and ones that stay.
std::string Pco() {
  // 400 bytes reach up to index 0x18F, so every byte set below lies inside the file.
  std::string pco = PcoFile(400, 0x100, 0x17F);
  pco[0x90] = '\x0F';   // before the region: stays
  pco[0x110] = '\x0F';  // becomes "~"
  pco[0x120] = '\x10';  // becomes "^"
  // The same code as at 0x110, also inside the region: it is the "<" after it that keeps it from
  // being changed.
  pco[0x130] = '\x0F';
  pco[0x131] = '<';     // stays: "<" follows
  return pco;
}

TEST(UnixPco, CopiesAsRunMode2CopiesUnderHostNames) {
  UnixFolder f;
  f.Write("SET.PCO", Pco());
  // The numbered run mode makes the copy the Unix face is measured against. ASSERT is needed
  // because without DOS.PCO there would be nothing to compare.
  ASSERT_EQ(RunZirno({"2", "SET.PCO", "DOS.PCO"}, "", {{"ZIRNO_DRIVE_C", f.dir.path}}, f.dir.path).exitCode, 0);
  const std::string dos = ReadFile(f / "DOS.PCO");
  // Worked out by hand from the input, so that two copies sharing one mistake cannot pass. Just
  // the two bytes at 0x110 and 0x120 differ; the codes at 0x90 and 0x130 stay.
  std::string expected = Pco();
  expected[0x110] = '~';
  expected[0x120] = '^';
  EXPECT_EQ(dos, expected);

  f.Write("my settings/Outline Settings.pco", Pco());
  const ProcessResult r = f.Run({"--pco", "my settings/Outline Settings.pco", "-o", "changed copy.PCO", "-v"});
  EXPECT_EQ(r.err, "zirno: my settings/Outline Settings.pco: copied to changed copy.PCO\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(ReadFile(f / "changed copy.PCO"), dos);
  // The copy goes to a file of its own, and the source must keep its underline codes.
  EXPECT_EQ(ReadFile(f / "my settings/Outline Settings.pco"), Pco());

  // Standard input has no name to end in .PCO and is accepted without one, though a file named
  // IN.TXT is refused for its name. The output is the copy alone, with no message mixed in.
  const ProcessResult piped = f.Run({"--pco", "-", "-o", "-"}, Pco());
  EXPECT_EQ(piped.out, dos);
  EXPECT_EQ(piped.exitCode, 0);
}

TEST(UnixPco, ARefusedCopyLeavesAnOldCopyAsItWas) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string error;
  };
  const std::string more = " (zirno --help tells more)\n";
  // Exit code 2 marks a command line that cannot be followed, 1 a file that cannot be copied.
  // 65537 bytes is one more than the limit the message names.
  const Case cases[] = {
      {{"--pco", "IN.PCO"}, Pco(), 2, "zirno: --pco needs -o to name the copy" + more},
      {{"--pco", "IN.PCO", "B.PCO", "-o", "OUT.PCO"}, Pco(), 2, "zirno: --pco copies one .PCO file, not 2" + more},
      {{"--pco", "IN.PCO", "-o", "OUT.PCO", "--to", "wp5"}, Pco(), 2,
       "zirno: --pco copies a .PCO file, which no conversion option changes" + more},
      {{"--pco", "IN.TXT", "-o", "OUT.PCO"}, Pco(), 1, "zirno: IN.TXT: not a .PCO file by its name\n"},
      {{"--pco", "MISSING.PCO", "-o", "OUT.PCO"}, Pco(), 1, "zirno: MISSING.PCO: cannot read: No such file or directory\n"},
      {{"--pco", "IN.PCO", "-o", "OUT.PCO"}, std::string(65537, 'x'), 1,
       "zirno: IN.PCO: bigger than 65536 bytes, so no .PCO file\n"},
      {{"--pco", "IN.PCO", "-o", "OUT.PCO"}, std::string(139, 'x'), 1, "zirno: IN.PCO: too short to be a .PCO file\n"},
      {{"--pco", "IN.PCO", "-o", "in.pco"}, Pco(), 1, ""},  // another file: names are host names
      {{"--pco", "IN.PCO", "-o", "LINK.PCO"}, Pco(), 1, "zirno: IN.PCO: its copy LINK.PCO would be the file itself\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    UnixFolder f;
    f.Write("IN.PCO", c.input);
    // The same bytes as IN.PCO, so the refusal of IN.TXT can only come from its name.
    f.Write("IN.TXT", c.input);
    f.Write("OUT.PCO", "the old copy");
    // A second name for the source: a copy written through it would replace the file being read.
    symlink("IN.PCO", (f / "LINK.PCO").c_str());
    const ProcessResult r = f.Run(c.args);
    // An empty error marks the row whose copy must succeed. Its exitCode field is not used, and
    // the checks for an untouched OUT.PCO are passed over.
    if (c.error.empty()) {
      EXPECT_EQ(r.exitCode, 0);
      continue;
    }
    EXPECT_EQ(r.err, c.error);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Checked after every refusal, also where the row names another copy or none.
    EXPECT_EQ(ReadFile(f / "OUT.PCO"), "the old copy");
    EXPECT_EQ(ReadFile(f / "IN.PCO"), c.input);
  }
}

}  // namespace
