#include "run/file_names.h"

#include "run/run_context.h"

void ReadCommandLine(RunContext& ctx) { ctx.CommandLineMode = true; }
void CheckFiles(RunContext& ctx) { ctx.FilesAccepted = true; }
bool IsValidFileName(RunContext&, const ShortString&) { return true; }
void QualifyFileName(RunContext&, ShortString&, const ShortString&, const ShortString&) {}
bool ProbeFile(RunContext&, const ShortString&, std::int32_t&) { return false; }
std::int32_t FreeSpaceOnDrive(RunContext&, char) { return -1; }
void OpenFiles(RunContext&) {}
