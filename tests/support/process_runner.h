// Runs the zirno program as a process, with its standard input, environment
// and current folder, and captures its standard output and exit code.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;  // standard error, when the setup captures it
};

// ZIRNO_PAUSE_MS is 0 unless env sets it. Every ZIRNO_DRIVE_ variable of the
// test process is removed first, so only env gives drives; a variable in env
// replaces the test process's one of that name.
ProcessResult RunZirno(const std::vector<std::string>& args, const std::string& input = {},
                       const std::map<std::string, std::string>& env = {}, const std::string& cwd = {});
// The same for another program of the build, or one installed from it.
ProcessResult RunProgramFile(const std::string& program, const std::vector<std::string>& args,
                             const std::string& input = {}, const std::map<std::string, std::string>& env = {},
                             const std::string& cwd = {});

// A run whose standard streams or limits differ from RunZirno's.
struct ZirnoSetup {
  std::string program;  // the program to start; the built zirno when empty
  std::string input;
  std::map<std::string, std::string> env;
  std::string cwd;
  bool closeInput = false;   // standard input closed instead of input
  bool closeOutput = false;  // standard output closed, nothing captured
  int outputFd = -1;         // standard output on this descriptor, nothing captured
  int inputFd = -1;          // standard input on this descriptor instead of input
  long fileSizeLimit = -1;   // RLIMIT_FSIZE in bytes, -1 for none
  bool captureErrors = false;  // standard error captured, instead of /dev/null
  long memoryLimit = -1;     // RLIMIT_AS in bytes, -1 for none
};
ProcessResult RunZirnoWith(const std::vector<std::string>& args, const ZirnoSetup& setup);

// A run started in the background, to be signalled or waited for.
struct RunningZirno {
  int pid = -1;
  int outFd = -1;  // its standard output, read when it ends
  int errFd = -1;  // its standard error, when the setup captures it
};
RunningZirno StartZirno(const std::vector<std::string>& args, const ZirnoSetup& setup);
// Waits for the end and reads what it wrote; exitCode is 128 + the signal's
// number for a run that a signal ended, as a shell reports it.
ProcessResult WaitForZirno(RunningZirno& run);

// Runs a program found on the PATH with its arguments (argv[0] is its name),
// standard input empty; captures its standard output and exit code. A tool
// that is not installed fails the test, naming what provides it.
ProcessResult RunTool(const std::vector<std::string>& argv);

// The banner every run starts with, as plain mode writes it.
inline const std::string kBanner =
    "ZIRNO -  Version 2.0 compiled September 13, 1988\n"
    "  Converts structured files to Word Perfect\n"
    "  Outlines become numbered paragraphs, with indents, spacing,\n"
    "  footnotes and character attributes, in WordPerfect 4.2 or 5.0.\n"
    "  Run mode 2 changes the underline codes of a .PCO file.\n"
    "\n"
    "Ctrl-Break in response to a prompt exits\n"
    "\n";

// A fresh folder below the system's temporary folder, removed with its
// contents when the object goes.
struct TempDir {
  std::string path;
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

void WriteFile(const std::string& path, const std::string& bytes);
// The names of a folder's entries: what a run left there.
std::set<std::string> FolderEntries(const std::string& folder);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// The options with one more after them.
inline std::vector<std::string> With(std::vector<std::string> options, const std::string& more) {
  options.push_back(more);
  return options;
}
