// Standard error as the Unix face uses it: whole message lines, each in one
// write, and on a terminal one progress line, rewritten in place by a timer
// and cleared before each message and at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes the line and its line end in one write, so that lines of runs side
// by side never mix; a progress line on show is cleared first.
void WriteErrorLine(std::string_view line);
// False with the host's error number when the text could not be written whole.
bool WriteStandardOutput(std::string_view text, int& error);
bool ErrorStreamIsTerminal();

// The progress line, drawn only when standard error is a terminal, and
// first after a second of work.
void ProgressBegin(int files);
// Files finished so far, of those given to ProgressBegin.
void ProgressFilesDone(int files);
// For a single file: how much of the input at fd, of size bytes, is read.
void ProgressWatchInput(int fd, std::int64_t size, std::string_view name);
// Stops the timer and clears the line.
void ProgressEnd();
// In a child process: the parent draws the line, and the child's standard
// error is no terminal.
void ProgressForget();
