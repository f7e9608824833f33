// Starts Chromium with a profile of its own, and html-validate with the
// tests' configuration, and reads back what they print or write.
#include "support/html_tools.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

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

std::string ChromiumScreenshots(const std::vector<std::string>& pagePaths, const std::string& dir, int width,
                                int height) {
  const std::string frames = dir + "/screens.html";
  std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>screens</title></head>"
                     "<body style=\"margin:0\">\n";
  for (const std::string& path : pagePaths)
    page += "<iframe src=\"" + FileUrl(path) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
            std::to_string(height) + "\" scrolling=\"no\" style=\"display:block;border:0\"></iframe>\n";
  WriteFile(frames, page + "</body></html>\n");
  const int all = height * static_cast<int>(pagePaths.size());
  return ChromiumScreenshot(frames, dir, width, all);
}

std::string HtmlValidateProgram() {
  return std::string(ZIRNO_SOURCE_DIR) + "/tests/validator/node_modules/.bin/html-validate";
}

std::string ValidatorProblems(const std::vector<std::string>& pagePaths) {
  const std::string validator = std::string(ZIRNO_SOURCE_DIR) + "/tests/validator";
  std::vector<std::string> argv = {HtmlValidateProgram(), "--config",
                                   validator + "/htmlvalidate.cjs", "--formatter", "text"};
  argv.insert(argv.end(), pagePaths.begin(), pagePaths.end());
  const ProcessResult r = RunTool(argv);
  if (r.exitCode == 0) return "";
  if (!r.out.empty()) return r.out;
  return r.err.empty() ? "html-validate did not run (make deps installs it)" : r.err;
}

std::map<std::string, std::string> ValidatorProblemsOfEach(const std::vector<std::string>& pagePaths) {
  const std::string all = ValidatorProblems(pagePaths);
  std::map<std::string, std::string> problems;
  for (const std::string& page : pagePaths) problems[page];
  // Each line of the text formatter begins with the page it is about.
  std::istringstream lines(all);
  bool anyNamed = false;
  for (std::string line; std::getline(lines, line);)
    for (const std::string& page : pagePaths)
      if (line.rfind(page + ":", 0) == 0) {
        problems[page] += line + "\n";
        anyNamed = true;
      }
  if (!all.empty() && !anyNamed)
    for (auto& [page, problem] : problems) problem = all;
  return problems;
}

namespace {

// A page of frames, one for each page, that copies the document Chromium
// built of each into a script element of its own, whose text the dump
// keeps as it is.
std::string FramesPage(const std::vector<std::string>& pagePaths) {
  std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>pages</title></head><body>\n";
  for (const std::string& path : pagePaths) page += "<iframe src=\"" + FileUrl(path) + "\"></iframe>\n";
  page +=
      "<script>\n"
      "window.addEventListener('load', () => {\n"
      "  for (const frame of document.querySelectorAll('iframe')) {\n"
      "    const copy = document.createElement('script');\n"
      "    copy.type = 'text/plain';\n"
      "    copy.className = 'page';\n"
      "    copy.textContent = frame.contentDocument ? frame.contentDocument.documentElement.outerHTML : '';\n"
      "    document.body.appendChild(copy);\n"
      "  }\n"
      "});\n"
      "</script></body></html>\n";
  return page;
}

}  // namespace

std::map<std::string, std::string> ChromiumDoms(const std::vector<std::string>& pagePaths, const std::string& dir) {
  const std::string frames = dir + "/frames.html";
  WriteFile(frames, FramesPage(pagePaths));
  std::vector<std::string> argv = ChromiumCommand(dir);
  // The frames page reads the pages' documents, which are files as it is.
  argv.push_back("--allow-file-access-from-files");
  argv.push_back("--dump-dom");
  argv.push_back(FileUrl(frames));
  const std::string dump = RunTool(argv).out;
  std::map<std::string, std::string> doms;
  const std::string open = "<script type=\"text/plain\" class=\"page\">";
  std::size_t at = 0;
  for (const std::string& path : pagePaths) {
    std::string& dom = doms[path];
    at = dump.find(open, at);
    if (at == std::string::npos) continue;
    at += open.size();
    // The pages hold no script, and their text has its "<" escaped.
    const std::size_t end = dump.find("</script>", at);
    dom = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return doms;
}
