// The Unix face through the program as a process, in a folder of its own:
// no configuration file but the test's, standard error captured.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/process_runner.h"

// A small outline: two headings, text, a footnote.
inline const std::string kNotes =
    ".HEAD 1  Minutes\r\n\r\nThe committee met.@** On Tuesday.\\ It decided.\r\n.HEAD 2  Budget\r\n\r\n"
    "The budget was approved.\r\n";

struct UnixFolder {
  TempDir dir;
  std::string operator/(const std::string& name) const { return dir / name; }
  // Writes a file below the folder, its folders made first.
  void Write(const std::string& name, const std::string& bytes = kNotes) const {
    std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
    WriteFile(dir / name, bytes);
  }
  // The user's configuration folder is one of the test's, empty unless a
  // test writes into it.
  ZirnoSetup Setup(const std::string& input = {}) const {
    ZirnoSetup setup;
    setup.cwd = dir.path;
    setup.input = input;
    setup.captureErrors = true;
    setup.env = {{"XDG_CONFIG_HOME", dir / ".config"}};
    return setup;
  }
  ProcessResult Run(const std::vector<std::string>& args, const std::string& input = {}) const {
    return RunZirnoWith(args, Setup(input));
  }
};

inline bool IsWp5(const std::string& bytes) { return bytes.rfind("\xFFWPC", 0) == 0; }
inline bool IsOdt(const std::string& bytes) { return bytes.rfind("PK\x03\x04", 0) == 0; }
