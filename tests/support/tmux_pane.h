// A tmux server of its own with one pane, for tests of the program on a
// real terminal.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process_runner.h"

inline std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A tmux server of its own, with one pane of the given size that runs a shell
// script; the server goes with the object.
struct TmuxPane {
  TempDir dir;
  std::string tmux;

  TmuxPane(int rows, const std::string& script) {
    WriteFile(dir / "tmux.conf", "set -g status off\n");
    WriteFile(dir / "run.sh", script);
    tmux = "tmux -S " + Quoted(dir / "socket") + " -f " + Quoted(dir / "tmux.conf");
    Run("new-session -d -x 80 -y " + std::to_string(rows) + " " + Quoted("sh " + Quoted(dir / "run.sh")));
  }
  ~TmuxPane() { Run("kill-server"); }

  std::string Run(const std::string& args) const {
    std::string out;
    FILE* p = popen((tmux + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
  }

  void Keys(const std::string& keys) const { Run("send-keys -t 0 " + keys); }

  // The screen's rows, 1-based: rows[1] is the top row.
  std::vector<std::string> Screen() const {
    std::vector<std::string> rows{""};
    std::istringstream in(Run("capture-pane -p -t 0"));
    std::string line;
    while (std::getline(in, line)) rows.push_back(line);
    return rows;
  }

  // Waits until the screen passes the check; false after ten seconds.
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& check) const {
    for (int i = 0; i < 200; ++i) {
      if (check(Screen())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Waits until the script has written its line after the run.
  bool WaitForScriptEnd() const {
    return WaitFor([](const std::vector<std::string>& s) {
      for (const std::string& row : s)
        if (row.find("AFTER-RUN") != std::string::npos) return true;
      return false;
    });
  }
};
