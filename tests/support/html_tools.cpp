// Starts Chromium with a profile of its own, and html-validate with the
// tests' configuration, and reads back what they print or write.
#include "support/html_tools.h"

#include <unistd.h>

#include <filesystem>

#include "support/process_runner.h"

namespace {

// Builds the command lines of two outside tools, runs them and hands back what they made. Both
// Chromium calls start from these arguments, add their own switches and put the page's URL last.
// Neither looks at the exit code: the DOM is what was printed, and a screenshot counts when its
// file exists. The validator is judged by its exit code first.
std::vector<std::string> ChromiumCommand(const std::string& dir) {
  std::vector<std::string> argv = {"chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                   "--user-data-dir=" + dir + "/chromium-profile"};
  // Chromium's sandbox refuses to start as root, and is wanted otherwise.
  if (::geteuid() == 0) argv.push_back("--no-sandbox");
  return argv;
}

// A file URL needs an absolute path, so a relative one is resolved against the current directory.
std::string FileUrl(const std::string& path) { return "file://" + std::filesystem::absolute(path).string(); }

}  // namespace

std::string ChromiumDom(const std::string& pagePath, const std::string& dir) {
  std::vector<std::string> argv = ChromiumCommand(dir);
  argv.push_back("--dump-dom");
  argv.push_back(FileUrl(pagePath));
  return RunTool(argv).out;
}

std::string ChromiumScreenshot(const std::string& pagePath, const std::string& dir, int width, int height) {
  const std::string png = dir + "/screenshot.png";
  std::vector<std::string> argv = ChromiumCommand(dir);
  argv.push_back("--hide-scrollbars");
  argv.push_back("--window-size=" + std::to_string(width) + "," + std::to_string(height));
  argv.push_back("--screenshot=" + png);
  argv.push_back(FileUrl(pagePath));
  RunTool(argv);
  return FileExists(png) ? png : std::string();
}

std::string ValidatorProblems(const std::vector<std::string>& pagePaths) {
  const std::string validator = std::string(ZIRNO_SOURCE_DIR) + "/tests/validator";
  std::vector<std::string> argv = {validator + "/node_modules/.bin/html-validate", "--config",
                                   validator + "/htmlvalidate.cjs", "--formatter", "text"};
  argv.insert(argv.end(), pagePaths.begin(), pagePaths.end());
  const ProcessResult r = RunTool(argv);
  if (r.exitCode == 0) return "";
  // A failure with nothing printed is reported as a problem of its own, since an empty result
  // would mean pages without problems.
  return r.out.empty() ? "html-validate did not run (make deps installs it)" : r.out;
}
