// Runs the zirno program as a process, with its standard input, environment
// and current folder, and captures its standard output and exit code.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ProcessResult {
  int exitCode = -1;
  std::string out;
};

// ZIRNO_PAUSE_MS is 0 unless env sets it. Every ZIRNO_DRIVE_ variable of the
// test process is removed first, so only env gives drives.
ProcessResult RunZirno(const std::vector<std::string>& args, const std::string& input = {},
                       const std::map<std::string, std::string>& env = {}, const std::string& cwd = {});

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
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
