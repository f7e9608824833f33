// The run mode and file names from the command line, their tests and
// completion, and the opening of both files for a conversion.
#pragma once

#include <cstdint>

#include "text/short_string.h"

struct RunContext;

void ReadCommandLine(RunContext& ctx);
void CheckFiles(RunContext& ctx);
bool IsValidFileName(RunContext& ctx, const ShortString& name);
// Completes the name in upper case.
void QualifyFileName(RunContext& ctx, ShortString& name, const ShortString& currentDir,
                     const ShortString& currentDrive);
// Completes the name from the current directory, keeping the case it was given in.
void CompleteFileName(RunContext& ctx, ShortString& name, const ShortString& currentDir,
                      const ShortString& currentDrive);
bool ProbeFile(RunContext& ctx, const ShortString& name, std::int64_t& size);
std::int64_t FreeSpaceOnDrive(RunContext& ctx, char letter);
void OpenFiles(RunContext& ctx);
