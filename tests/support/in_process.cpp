// In-process runs of the program for the tests of every subsystem.
#include "support/in_process.h"

#include "host/console.h"
#include "run/program.h"

Drives TestDrives(const std::map<char, std::string>& folders, const std::string& hostCwd) {
  Drives drives;
  for (const auto& [letter, folder] : folders) {
    char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 0x20) : letter;
    drives.folder.at(static_cast<std::size_t>(upper - 'A')) = folder;
  }
  drives.hostCwd = hostCwd.empty() ? drives.folder[2] : hostCwd;
  return drives;
}

InProcessResult RunInProcess(const std::vector<std::string>& params, const std::string& typed,
                             const Drives& drives) {
  InProcessResult result;
  result.ctx = std::make_unique<RunContext>();
  RunContext& ctx = *result.ctx;
  ctx.params = params;
  ctx.drives = drives;
  ConsoleStartMemory(ctx.console, typed);
  // A break left pending by an earlier run must not end this one.
  ClearBreak();
  result.exitCode = RunProgram(ctx);
  result.out = ctx.console.output;
  result.waitedMs = ctx.console.waitedMs;
  return result;
}
