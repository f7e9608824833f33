// The program driven in-process: how the choice of run mode, the name checks
// and every kind of end show on the console, with the waits that were asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/console.h"
#include "run/program.h"
#include "support/in_process.h"
#include "support/process_runner.h"

namespace {

// Runs the whole program in memory and judges it by exit code, console text, requested waiting
// time and the RunContext left behind. Parameters or typed lines go in through WorkDrive, whose
// "work" folder is the current directory of drive C. Runs that abort end with 3, while a break or
// the end of the typed input ends with 255. Several tests use that second end to stop the program
// at a known prompt.
constexpr const char* kAbortTail = "\a\a\a\n";
// Has no line end of its own, so the echo of what is typed follows directly, as in the menu cases
// below.
constexpr const char* kNumberPrompt = "\aEnter number of choice, then carriage return:";

// The size test must come first: with a longer tail the unsigned subtraction would wrap round and
// compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Drive C on a fresh folder, with the host standing in its subfolder "work".
struct WorkDrive {
  TempDir c;
  Drives drives;
  WorkDrive() {
    // Made before TestDrives, which needs it as the host's folder; "in.txt" then completes to
    // C:\WORK\IN.TXT.
    std::filesystem::create_directory(c / "work");
    drives = TestDrives({{'C', c.path}}, c / "work");
  }
  std::string operator/(const std::string& name) const { return c / ("work/" + name); }
  // With nothing typed, a run that reaches a prompt meets the end of input there and ends with
  // 255.
  InProcessResult Run(const std::vector<std::string>& params, const std::string& typed = {}) const {
    return RunInProcess(params, typed, drives);
  }
};

TEST(ProgramEnds, AbortAsksForTheFiveSecondPauseAndEndsWithCode3) {
  WorkDrive w;
  // The mode is valid, but two parameters are one short of mode, input and output.
  InProcessResult r = w.Run({"1", "in.txt"});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(EndsWith(r.out, std::string("not enough parameters on command line\n") + kAbortTail)) << r.out;
  EXPECT_EQ(r.waitedMs, 5000);
}

TEST(ProgramEnds, OutputThatCannotBeCreatedWaitsOnceWithoutTheAlarm) {
  WorkDrive w;
  WriteFile(w / "in.txt", ".HEAD 01 Title\n");
  // The last empty line is the output name. It completes to "C:\WORK\.", which is the folder
  // itself and so cannot be created as a file.
  InProcessResult r = w.Run({}, "1\nin.txt\n\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(EndsWith(r.out, "Enter output filename -->\n\aCannot create output file. Disk probably full.\n"))
      << r.out;
  EXPECT_EQ(r.waitedMs, 5000);
  EXPECT_EQ(r.ctx->outputName.Str(), "C:\\WORK\\.");
  EXPECT_FALSE(r.ctx->inFile.open);
}

TEST(ProgramEnds, PendingCtrlBreakEndsAtTheFirstConsoleWrite) {
  WorkDrive w;
  auto ctx = std::make_unique<RunContext>();
  ctx->drives = w.drives;
  ConsoleStartMemory(ctx->console, "1\n");
  // The request takes no context, so it is held outside the RunContext. It is raised before the
  // program starts, and not even the menu may appear ahead of "^C".
  RequestBreak();
  EXPECT_EQ(RunProgram(*ctx), 255);
  EXPECT_EQ(ctx->console.output, "^C\n");
}

TEST(ProgramEnds, EndOfTypedInputEndsLikeCtrlBreak) {
  WorkDrive w;
  InProcessResult r = w.Run({}, "");
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_TRUE(EndsWith(r.out, std::string(kNumberPrompt) + "^C\n")) << r.out;
  EXPECT_EQ(r.out.find("Unrecognized error"), std::string::npos);
}

TEST(ProgramRunMode, FirstParameterIsAWholeNumberOf1Or2) {
  struct Case {
    std::string param;
    int runMode;  // 0: refused
  };
  // A leading blank, a plus sign, leading zeros and "$" for hexadecimal are accepted, a trailing
  // blank is not. 65537 would become 1 if cut to 16 bits, so its refusal shows that the range is
  // checked on the full value.
  const Case cases[] = {{"1", 1}, {"+1", 1}, {"02", 2}, {"$2", 2}, {" 2", 2}, {"0", 0},   {"3", 0},
                        {"x", 0}, {"1.5", 0}, {"", 0},  {"-1", 0}, {"$3", 0}, {"1 ", 0}, {"65537", 0}};
  WorkDrive w;
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.param + "\"");
    // The input file does not exist, so accepted modes abort as well; the message tells how far
    // the run got.
    InProcessResult r = w.Run({c.param, "missing.pco", "out.pco"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.ctx->runMode, c.runMode);
    const std::string message =
        c.runMode ? "\acannot find --or open-- input file\n" : "error in first parameter; aborting\n";
    EXPECT_TRUE(EndsWith(r.out, message + kAbortTail)) << r.out;
  }
}

TEST(ProgramRunMode, MenuTakesTheFirstDigitAndAsksAgainForOthers) {
  struct Case {
    std::string typed;
    int runMode;
    std::string shown;  // from the first prompt on, up to the first name prompt
  };
  const std::string p = kNumberPrompt;
  // Only a first character that is no digit brings the message: "3", "0" and "9" just repeat the
  // prompt. A leading blank counts as no digit here, although " 2" is accepted as a parameter.
  const Case cases[] = {
      {"21\n", 2, p + "21\n"},
      {"1x\n", 1, p + "1x\n"},
      {"3\n2\n", 2, p + "3\n" + p + "2\n"},
      {"\n1\n", 1, p + "\nYou must enter a number.\n" + p + "1\n"},
      {" 1\nx\n0\n9\n1\n", 1, p + " 1\nYou must enter a number.\n" + p + "x\nYou must enter a number.\n" + p + "0\n" +
                                  p + "9\n" + p + "1\n"},
  };
  WorkDrive w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    InProcessResult r = w.Run({}, c.typed);
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_EQ(r.ctx->runMode, c.runMode);
    const std::string menu = "     MENU\n1: STRUCTURED FILE INPUT, WORDPERFECT OUTPUT\n2: CHANGE PCO UNDERLINE CODES\n\n";
    EXPECT_TRUE(EndsWith(r.out, menu + c.shown + "Enter input  filename -->^C\n")) << r.out;
  }
}

TEST(ProgramNames, TypedNamesKeepTheirFirst64CharactersWithSlashesReadAsBackslashes) {
  WorkDrive w;
  // 74 characters are typed and echoed in full, but 64 are kept: "sub\" and 60 letters. The
  // refusal shows them still in lower case and without a drive, so the check runs before the name
  // is completed, and after both names were asked.
  const std::string typed = "sub/" + std::string(70, 'a');
  InProcessResult r = w.Run({}, "1\n" + typed + "\nout\n");
  const std::string kept = "sub\\" + std::string(60, 'a');
  EXPECT_NE(r.out.find("-->" + typed + "\nEnter output filename -->out\n\a" + kept + " is not a valid filename\n"),
            std::string::npos)
      << r.out;
}

TEST(ProgramNames, CompletedNamesStayAfterARefusal) {
  WorkDrive w;
  // The input does not exist, yet both names are already completed in the context when the run is
  // refused.
  InProcessResult r = w.Run({"1", "..\\in.txt", "out"});
  EXPECT_EQ(r.ctx->inputName.Str(), "C:\\WORK\\..\\IN.TXT");
  EXPECT_EQ(r.ctx->outputName.Str(), "C:\\WORK\\OUT.");
  EXPECT_FALSE(r.ctx->filesAccepted);
}

TEST(ProgramNames, ExistingOutputIsConfirmedWithSingleKeysWithoutEcho) {
  WorkDrive w;
  WriteFile(w / "in.pco", "input");
  WriteFile(w / "out.pco", "keep me");
  // The keys x and ? are passed over without a trace on the screen. The n leads back to the input
  // prompt, where the typed text runs out.
  InProcessResult r = w.Run({}, "2\nin.pco\nout.pco\nx?n");
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_TRUE(EndsWith(r.out,
                       "Enter output filename -->out.pco\n"
                       "\aOutput file exists already exists.  If you continue,\n"
                       "you will destroy it by creating a new one. Continue? (Y/N):\n"
                       "Enter input  filename -->^C\n"))
      << r.out;
  EXPECT_EQ(ReadFile(w / "out.pco"), "keep me");
  EXPECT_FALSE(r.ctx->filesAccepted);
}

TEST(ProgramNames, YesToTheQuestionAcceptsTheNames) {
  WorkDrive w;
  WriteFile(w / "in.pco", "input");
  WriteFile(w / "out.pco", "old");
  InProcessResult r = w.Run({}, "2\nin.pco\nout.pco\nY");
  EXPECT_TRUE(r.ctx->filesAccepted);
  // The search starts at the question, so that the input prompt shown before it does not count.
  EXPECT_EQ(r.out.find("Enter input  filename -->", r.out.find("Continue? (Y/N):")), std::string::npos) << r.out;
}

TEST(ProgramNames, OneFileUnderTwoSpellingsIsRefused) {
  WorkDrive w;
  WriteFile(w / "in.pco", "input");
  // The completed spellings still differ, C:\WORK\..\WORK\.\IN.PCO against C:\WORK\IN.PCO, so the
  // comparison has to look at the file they reach.
  InProcessResult r = w.Run({"2", "..\\WORK\\.\\IN.PCO", "in.pco"});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(EndsWith(r.out, std::string("\ainput and output files must be different\n") + kAbortTail)) << r.out;
  // Creating the output first would have emptied the input.
  EXPECT_EQ(ReadFile(w / "in.pco"), "input");
}

}  // namespace
