// What the process sets up before anything else: standard streams that are
// open, and file-size limits that come back as failures, not as signals.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, and
// ignores SIGXFSZ. Returns 0, or the failure number when /dev/null cannot
// be opened.
int PrepareProcess();
// Standard output was closed when the process started: what is meant for it
// reaches no one.
bool StandardOutputWasClosed();
// For the Unix face: a reader of standard output or error that has gone away
// makes writes fail, and the run reports that instead of ending unnoticed.
void IgnoreBrokenPipes();
