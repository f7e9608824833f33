// The layout questions on a real terminal (tmux, 80 x 25): each question
// stands alone at the top of the window below the banner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/missing_tool.h"
#include "support/process_runner.h"

namespace {

// One tmux server of our own, on its own socket, removed with the object.
struct TmuxScreen {
  std::string socket = "zirno-settings-" + std::to_string(getpid());

  std::string Tmux(const std::string& args) const { return "tmux -L " + socket + " " + args; }

  bool Start(const std::string& folder) const {
    std::string program = "cd " + folder + " && ZIRNO_PAUSE_MS=0 ZIRNO_DRIVE_C=" + folder + " " + ZIRNO_BINARY +
                          " 1 IN.TXT OUT.WP; sleep 60";
    return std::system(Tmux("new-session -d -s q -x 80 -y 25 '" + program + "'").c_str()) == 0;
  }

  void Type(const std::string& key) const { std::system(Tmux("send-keys -t q -l " + key).c_str()); }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    FILE* pipe = popen(Tmux("capture-pane -p -t q").c_str(), "r");
    if (!pipe) return rows;
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    rows.resize(25);
    return rows;
  }

  // The screen once some row holds the text, or as it stands after ten seconds.
  std::vector<std::string> WaitFor(const std::string& text) const {
    std::vector<std::string> rows;
    for (int i = 0; i < 200; ++i) {
      rows = Rows();
      for (const std::string& row : rows)
        if (row.find(text) != std::string::npos) return rows;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return rows;
  }

  ~TmuxScreen() { std::system(Tmux("kill-server 2>/dev/null").c_str()); }
};

std::string Window(const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t i = 9; i < rows.size(); ++i) text += rows[i] + "\n";
  return text;
}

TEST(SettingsScreen, EachQuestionStartsOnAClearedWindow) {
  if (const std::string missing = MissingToolMessage("tmux"); !missing.empty()) FAIL() << missing;
  TempDir dir;
  WriteFile(dir / "IN.TXT", ".HEAD 01 First heading\r\nSome text.\r\n");
  TmuxScreen screen;
  ASSERT_TRUE(screen.Start(dir.path));

  std::vector<std::string> rows = screen.WaitFor("Answer Y,N");
  EXPECT_EQ(rows[0], "ZIRNO -  Version 2.0 compiled September 13, 1988");
  EXPECT_EQ(rows[9], "Does your outline begin with a \"title\" rather");
  EXPECT_EQ(rows[10], "than an outline heading?");

  screen.Type("n");
  rows = screen.WaitFor("headings indented?");
  EXPECT_EQ(rows[0], "ZIRNO -  Version 2.0 compiled September 13, 1988");
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[10], "Do you want your outline headings indented?");
  EXPECT_EQ(Window(rows).find("title"), std::string::npos) << Window(rows);

  screen.Type("y");
  rows = screen.WaitFor("text indented");
  EXPECT_EQ(rows[10], "Do you want text indented to level of indented headings?");
  EXPECT_EQ(Window(rows).find("headings indented?"), std::string::npos) << Window(rows);

  screen.Type("n");
  // The question's last line: the screen is then whole.
  rows = screen.WaitFor("choose 1 for single, 2 for double.");
  EXPECT_EQ(rows[10], "Do you want your TEXT single or double spaced?");
  EXPECT_EQ(rows[11], "choose 1 for single, 2 for double.");
  EXPECT_EQ(Window(rows).find("text indented"), std::string::npos) << Window(rows);

  screen.Type("2");
  rows = screen.WaitFor("HEADINGS single");
  EXPECT_EQ(rows[10], "Do you want your HEADINGS single or double spaced?");
  EXPECT_EQ(Window(rows).find("TEXT"), std::string::npos) << Window(rows);

  screen.Type("1");
  rows = screen.WaitFor("DONE");
  EXPECT_NE(Window(rows).find("Beginning to read Structured File"), std::string::npos) << Window(rows);
}

}  // namespace
