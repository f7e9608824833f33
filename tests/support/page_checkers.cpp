// Runs the page checkers and reads back what they print: Chromium's results
// come from a page of frames that runs axe-core in each frame and copies
// what it found into script elements, whose text the dump keeps as it is.
#include "support/page_checkers.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "support/missing_tool.h"
#include "support/process_runner.h"

namespace {

std::string FileUrl(const std::string& path) { return "file://" + std::filesystem::absolute(path).string(); }

std::vector<std::string> ChromiumCommand(const std::string& dir) {
  std::vector<std::string> argv = {"chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                   "--hide-scrollbars", "--user-data-dir=" + dir + "/chromium-profile"};
  // Chromium's sandbox refuses to start as root, and is wanted otherwise.
  if (::geteuid() == 0) argv.push_back("--no-sandbox");
  return argv;
}

// For each frame in turn: axe-core loaded into it and run over its document,
// then the layout measured, each finding a line of tab-separated fields.
constexpr const char* kLookScript = R"(
const axeUrl = document.currentScript.dataset.axe;
const blocks = 'h1,h2,h3,h4,h5,h6,[role=heading],p,li';
const one = (s) => s.replace(/\s+/g, ' ').trim();
async function look(frame) {
  const w = frame.contentWindow, doc = frame.contentDocument, lines = [];
  w.eval(await (await fetch(axeUrl)).text());
  const r = await w.axe.run(doc, {resultTypes: ['violations', 'incomplete']});
  const why = (n) => [...n.any, ...n.all, ...n.none].map((c) => c.message).join(' ');
  const first = (x) => x.nodes[0] ? x.nodes[0].target.join(' ') + '\t' + why(x.nodes[0]) : '';
  const name = (x) => x.id + '\t' + (x.impact || '') + '\t' + first(x);
  for (const x of r.violations) lines.push('violation\t' + name(x));
  for (const x of r.incomplete) lines.push('review\t' + name(x));
  const root = doc.documentElement;
  lines.push('scroll\t' + root.scrollWidth + '\t' + root.clientWidth);
  let narrowest = 1, which = '';
  for (const e of doc.querySelectorAll(blocks)) {
    const s = w.getComputedStyle(e);
    const column = e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
    if (column / root.clientWidth < narrowest) {
      narrowest = column / root.clientWidth;
      which = one(e.innerText).slice(0, 40);
    }
  }
  lines.push('column\t' + narrowest + '\t' + which);
  for (const e of doc.querySelectorAll('.k')) lines.push('protected\t' + one(e.innerText));
  for (const e of doc.querySelectorAll('h1,h2,h3,h4,h5,h6,[role=heading]')) {
    const level = e.getAttribute('aria-level') || e.tagName.slice(1);
    lines.push('heading\t' + level + '\t' + one(e.innerText));
  }
  lines.push('text\t' + doc.body.innerText.replace(/[\t\n]/g, ' '));
  return lines.join('\n');
}
window.addEventListener('load', async () => {
  for (const frame of document.querySelectorAll('iframe')) {
    const copy = document.createElement('script');
    copy.type = 'text/plain';
    copy.className = 'look';
    try { copy.textContent = await look(frame); } catch (e) { copy.textContent = 'failed\t' + e; }
    document.body.appendChild(copy);
  }
});
)";

std::string LooksPage(const std::vector<std::string>& pagePaths, const std::vector<int>& widths) {
  std::string page =
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>looks</title></head><body>\n";
  for (const std::string& path : pagePaths)
    for (int width : widths)
      page += "<iframe src=\"" + FileUrl(path) + "\" width=\"" + std::to_string(width) +
              "\" height=\"700\"></iframe>\n";
  page += "<script data-axe=\"" + FileUrl(AxeScript()) + "\">" + kLookScript + "</script></body></html>\n";
  return page;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// The dump escapes nothing in a script's text but what the page itself
// holds; the pages' text comes back as Chromium rendered it.
PageLook ReadLook(const std::string& lines) {
  PageLook look;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = Fields(line);
    if (f.empty()) continue;
    const std::string rest = line.substr(std::min(line.size(), f[0].size() + 1));
    if (f[0] == "violation") look.violations.push_back(rest);
    else if (f[0] == "review") look.toReview.push_back(rest);
    else if (f[0] == "scroll" && f.size() == 3) {
      look.scrollWidth = std::stoi(f[1]);
      look.clientWidth = std::stoi(f[2]);
      look.loaded = true;
    } else if (f[0] == "column" && f.size() >= 2) {
      look.narrowestColumn = std::stod(f[1]);
      look.narrowestBlock = f.size() > 2 ? f[2] : "";
    } else if (f[0] == "protected") look.protectedHeadings.push_back(rest);
    else if (f[0] == "heading") look.headings.push_back(f.size() > 1 ? f[1] + " " + (f.size() > 2 ? f[2] : "") : "");
    else if (f[0] == "text") look.text = rest;
    else if (f[0] == "failed") look.violations.push_back("the checks did not run: " + rest);
  }
  return look;
}

}  // namespace

std::string NuCheckerJar() {
  return std::string(ZIRNO_SOURCE_DIR) + "/tests/validator/node_modules/vnu-jar/build/dist/vnu.jar";
}

std::string AxeScript() { return std::string(ZIRNO_SOURCE_DIR) + "/tests/validator/node_modules/axe-core/axe.min.js"; }

std::string MissingNpmFileMessage(const std::string& path) {
  if (FileExists(path)) return "";
  return std::filesystem::path(path).filename().string() +
         " is not installed on this machine (run make deps, which installs it with npm), so this test cannot run";
}

std::map<std::string, std::string> NuProblemsOfEach(const std::vector<std::string>& pagePaths) {
  // The checker tells its findings on standard error.
  if (const std::string missing = MissingToolMessage("java"); !missing.empty()) return {{"", missing}};
  std::vector<std::string> argv = {"sh", "-c", "java -jar \"$0\" --format gnu \"$@\" 2>&1", NuCheckerJar()};
  argv.insert(argv.end(), pagePaths.begin(), pagePaths.end());
  const ProcessResult r = RunTool(argv);
  std::map<std::string, std::string> problems;
  for (const std::string& page : pagePaths) problems[page];
  // Each line begins with the page it is about, quoted as a URL.
  std::istringstream lines(r.out);
  bool anyNamed = false;
  for (std::string line; std::getline(lines, line);)
    for (const std::string& page : pagePaths)
      if (line.rfind("\"file:" + std::filesystem::absolute(page).string() + "\"", 0) == 0) {
        problems[page] += line + "\n";
        anyNamed = true;
      }
  if (r.exitCode != 0 && !anyNamed)
    for (auto& [page, problem] : problems) problem = "the Nu HTML checker did not run: " + r.out;
  return problems;
}

std::map<std::string, std::map<int, PageLook>> ChromiumLooks(const std::vector<std::string>& pagePaths,
                                                            const std::vector<int>& widths, bool dark,
                                                            const std::string& dir) {
  const std::string frames = dir + (dark ? "/looks-dark.html" : "/looks.html");
  WriteFile(frames, LooksPage(pagePaths, widths));
  std::vector<std::string> argv = ChromiumCommand(dir);
  // The frames page reads the pages and axe-core, which are files as it is,
  // and waits for the checks that run after it has loaded.
  argv.push_back("--allow-file-access-from-files");
  argv.push_back("--virtual-time-budget=600000");
  if (dark) argv.push_back("--force-dark-mode");
  argv.push_back("--dump-dom");
  argv.push_back(FileUrl(frames));
  const std::string dump = RunTool(argv).out;
  std::map<std::string, std::map<int, PageLook>> looks;
  const std::string open = "<script type=\"text/plain\" class=\"look\">";
  std::size_t at = 0;
  for (const std::string& path : pagePaths)
    for (int width : widths) {
      PageLook& look = looks[path][width];
      at = dump.find(open, at);
      if (at == std::string::npos) continue;
      at += open.size();
      const std::size_t end = dump.find("</script>", at);
      look = ReadLook(dump.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
  return looks;
}

std::string PrintToPdf(const std::string& pagePath, const std::string& dir) {
  const std::string pdf = dir + "/" + std::filesystem::path(pagePath).stem().string() + ".pdf";
  std::vector<std::string> argv = ChromiumCommand(dir);
  argv.push_back("--no-pdf-header-footer");
  argv.push_back("--print-to-pdf=" + pdf);
  argv.push_back(FileUrl(pagePath));
  RunTool(argv);
  return FileExists(pdf) ? pdf : std::string();
}

std::string PrintedText(const std::string& pagePath, const std::string& dir) {
  const std::string pdf = PrintToPdf(pagePath, dir);
  return pdf.empty() ? pdf : RunTool({"pdftotext", "-enc", "UTF-8", pdf, "-"}).out;
}

std::string PandocMarkdown(const std::string& pagePath) {
  return RunTool({"pandoc", "-f", "html", "-t", "markdown-bracketed_spans-header_attributes-native_spans",
                  "--markdown-headings=atx", "--wrap=none", pagePath})
      .out;
}

std::vector<std::string> MarkdownHeadings(const std::string& markdown) {
  std::vector<std::string> headings;
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t hashes = line.find_first_not_of('#');
    if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
    headings.push_back(std::to_string(hashes) + " " + line.substr(hashes + 1));
  }
  return headings;
}
