// The run mode and the two names from the command line or the prompts in; out
// come completed, tested names, and for a conversion both files open.
#include "run/file_names.h"

#include <string>

#include "host/drives.h"
#include "host/files.h"
#include "host/output_file.h"
#include "host/run_end.h"
#include "run/run_context.h"
#include "text/whole_number.h"

namespace {

// The margin the free-space test keeps above the size of the copy.
constexpr double kSpaceFactor = 1.05;

// A refusal stops a command-line run; interactive use asks for both names again.
void Refuse(RunContext& ctx) {
  if (ctx.commandLineMode) Abort(ctx.console);
}

// The current directory of the current drive, ending in a backslash.
ShortString LearnCurrentDir(RunContext& ctx) {
  ShortString dir(kNameCapacity, DriveCurrentDir(ctx.drives, 'C'));
  if (dir.Len() > 3) dir.Append('\\');
  return dir;
}

// Textually equal names, and also two spellings of one existing file
// (C:\WORK\..\A.PCO and C:\A.PCO), would let the job create its output over
// its own input.
bool NamesLeadToOneFile(RunContext& ctx) {
  return ctx.inputName.View() == ctx.outputName.View() ||
         SameExistingFile(ctx.drives, ctx.inputSpelling.View(), ctx.outputSpelling.View());
}

// The existing output may be replaced only when the user says so; the keys
// are not echoed and the question is not repeated.
bool UserAllowsReplacing(RunContext& ctx) {
  ConsoleWriteLine(ctx.console, "\aOutput file exists already exists.  If you continue,");
  ConsoleWriteLine(ctx.console, "you will destroy it by creating a new one. Continue? (Y/N):");
  for (;;) {
    std::uint8_t key = ConsoleReadKey(ctx.console);
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

// Bytes the output drive must have free: the whole input for a new output,
// only the growth over an existing one. False when the user keeps the output.
bool SpaceNeededForOutput(RunContext& ctx, std::int64_t inputSize, double& needed) {
  std::int64_t outputSize = 0;
  needed = static_cast<double>(inputSize);
  if (!ProbeFile(ctx, ctx.outputSpelling, outputSize)) return true;
  if (!ctx.commandLineMode && !UserAllowsReplacing(ctx)) return false;
  needed = outputSize > inputSize ? 0.0 : static_cast<double>(inputSize - outputSize);
  return true;
}

}  // namespace

void ReadCommandLine(RunContext& ctx) {
  ctx.commandLineMode = true;
  if (ctx.params.size() < 3) {
    ConsoleWriteLine(ctx.console, "not enough parameters on command line");
    Abort(ctx.console);
  }
  std::optional<std::int32_t> mode = ParseWholeNumber(ctx.params[0]);
  if (!mode || (*mode != 1 && *mode != 2)) {
    ConsoleWriteLine(ctx.console, "error in first parameter; aborting");
    Abort(ctx.console);
  }
  ctx.runMode = static_cast<std::int16_t>(*mode);
  ctx.inputName.Assign(SlashesToBackslashes(ctx.params[1]));
  ctx.outputName.Assign(SlashesToBackslashes(ctx.params[2]));
}

void CheckFiles(RunContext& ctx) {
  if (!IsValidFileName(ctx, ctx.inputName) || !IsValidFileName(ctx, ctx.outputName)) return Refuse(ctx);
  const ShortString currentDir = LearnCurrentDir(ctx);
  const ShortString currentDrive(2, currentDir.View());
  ctx.inputSpelling = ctx.inputName;
  ctx.outputSpelling = ctx.outputName;
  CompleteFileName(ctx, ctx.inputSpelling, currentDir, currentDrive);
  CompleteFileName(ctx, ctx.outputSpelling, currentDir, currentDrive);
  QualifyFileName(ctx, ctx.inputName, currentDir, currentDrive);
  QualifyFileName(ctx, ctx.outputName, currentDir, currentDrive);
  if (NamesLeadToOneFile(ctx)) {
    ConsoleWriteLine(ctx.console, "\ainput and output files must be different");
    return Refuse(ctx);
  }
  std::int64_t inputSize = 0;
  // The input is only read: a read-only outline, or another user's, will do.
  if (!ProbeRead(ctx.drives, ctx.inputSpelling.View(), inputSize)) {
    ConsoleWriteLine(ctx.console, "\acannot find --or open-- input file");
    return Refuse(ctx);
  }
  double needed = 0;
  if (!SpaceNeededForOutput(ctx, inputSize, needed)) return;
  // A drive that does not exist has -1 bytes free, so even 0 needed fails.
  if (needed * kSpaceFactor > static_cast<double>(FreeSpaceOnDrive(ctx, static_cast<char>(ctx.outputName[1])))) {
    ConsoleWriteLine(ctx.console, "\anot enough space on output drive");
    return Refuse(ctx);
  }
  ctx.filesAccepted = true;
}

bool IsValidFileName(RunContext& ctx, const ShortString& name) {
  ShortString last(kNameCapacity, name.View());
  while (CharPos('\\', last) > 0) DropThroughChar(last, '\\');
  DropThroughChar(last, ':');
  bool valid = true;
  // The extension is measured from the first full stop: A.B.C has B.C.
  if (int dot = CharPos('.', last); dot > 0) {
    if (last.Len() - dot > 3) valid = false;
    last.SetLength(dot - 1);
  }
  if (last.Len() > 8) valid = false;
  if (!valid) ConsoleWriteLine(ctx.console, "\a" + name.Str() + " is not a valid filename");
  return valid;
}

void QualifyFileName(RunContext& ctx, ShortString& name, const ShortString& currentDir,
                     const ShortString& currentDrive) {
  UpperString(name);
  CompleteFileName(ctx, name, currentDir, currentDrive);
}

void CompleteFileName(RunContext& ctx, ShortString& name, const ShortString& currentDir,
                      const ShortString& currentDrive) {
  const bool hasBackslash = CharPos('\\', name) > 0;
  if (name.Len() >= 2 && name[2] == ':') {
    // D:REPORT.PCO is below D's current directory; at D's root it stays as it is.
    if (!hasBackslash) {
      std::string dir = DriveCurrentDir(ctx.drives, static_cast<char>(name[1]));
      if (dir.size() > 3) {
        ShortString completed(kNameCapacity, dir);
        completed.Append('\\');
        completed.Append(name.From(3));
        name.Assign(completed.View());
      }
    }
  } else if (hasBackslash && name[1] == '\\') {
    name.Insert(1, currentDrive.View());
  } else {
    name.Insert(1, currentDir.View());
  }
  if (CharPos('.', name) == 0) name.Append('.');
}

bool ProbeFile(RunContext& ctx, const ShortString& name, std::int64_t& size) {
  return ProbeReadWrite(ctx.drives, name.View(), size);
}

std::int64_t FreeSpaceOnDrive(RunContext& ctx, char letter) {
  return DriveFreeSpace(ctx.drives, letter);
}

void OpenFiles(RunContext& ctx) {
  int failure = 0;
  if (!OpenTextInput(ctx.inFile, ctx.drives, ctx.inputSpelling.View(), failure)) FailRun(failure);
  if (!CreateByteFile(ctx.outFile, ctx.drives, ctx.outputSpelling.View(), failure)) {
    ConsoleWriteLine(ctx.console, "\aCannot create output file. Disk probably full.");
    CloseTextInput(ctx.inFile);
    ConsoleWait(ctx.console, kStopPauseMs);
    EndRun(3, EndKind::Stopped);
  }
}
