// A missing tool is told by name with the package that provides it, so that a
// machine without it fails the tests that need it and says why.
#include "support/missing_tool.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

std::string ProvidedBy(const std::string& name) {
  static const std::map<std::string, std::string, std::less<>> kPackages = {
      {"soffice", "libreoffice-writer-nogui"}, {"chromium", "chromium"},   {"pdftotext", "poppler-utils"},
      {"unzip", "unzip"},                      {"xmllint", "libxml2-utils"}, {"wpd2raw", "libwpd-tools"},
      {"wpd2text", "libwpd-tools"},            {"tmux", "tmux"},             {"groff", "groff-base"},
      {"man", "man-db"},                       {"node", "nodejs"},
      {"java", "default-jre-headless"},        {"pandoc", "pandoc"},        {"pdfinfo", "poppler-utils"},
      {"cmark-gfm", "cmark-gfm"},
      {"python3", "python3"},
  };
  if (name == "html-validate") return "run make deps, which installs it with npm";
  const auto found = kPackages.find(name);
  return found == kPackages.end() ? "install it" : "apt-get install " + found->second;
}

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (true) {
    const std::size_t colon = folders.find(':');
    const std::string folder(folders.substr(0, colon));
    if (access(((folder.empty() ? "." : folder) + "/" + name).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace

std::string MissingToolMessage(const std::string& program) {
  const std::size_t slash = program.rfind('/');
  const bool found = slash == std::string::npos ? OnPath(program) : access(program.c_str(), X_OK) == 0;
  if (found) return "";
  const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
  return name + " is not installed on this machine (" + ProvidedBy(name) + "), so this test cannot run";
}
