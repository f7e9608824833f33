// Runs unzip, xmllint, soffice and pdftotext as processes and reads back
// what they print or write.
#include "support/odt_reader.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Inspects a finished package through outside programs and turns their output into values a test
// can compare. Parts are unpacked as text and put to xmllint by way of temporary files. For the
// look of the document, soffice makes a PDF and a plain text, and pdftotext turns the PDF into
// words with their page and position. This helper goes on after each replacement, so text it has
// put in is not replaced again.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
  return s;
}

// The value of attribute name="..." in tag.
double Attribute(const std::string& tag, const std::string& name) {
  // The leading blank keeps a longer name with the same ending from matching. The value begins
  // after the blank, the name, the equals sign and the quote, so 7 characters on for xMin, and
  // stod stops at the closing quote.
  std::size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::stod(tag.substr(at + name.size() + 3));
}

// pdftotext -bbox-layout writes XHTML with a <page> per page, a <line> per
// line and a <word> per word. Unlike -bbox it keeps a hyphen that ends a
// line, rather than joining the word across the break.
std::vector<PdfWord> ParseBoxes(const std::string& xhtml) {
  // Pages count from 1, as the counter rises at each page tag. A line tag marks just the first
  // word after it as starting a line.
  std::vector<PdfWord> words;
  int page = 0;
  bool lineStart = false;
  for (std::size_t at = xhtml.find('<'); at != std::string::npos; at = xhtml.find('<', at + 1)) {
    if (xhtml.compare(at, 6, "<page ") == 0) ++page;
    if (xhtml.compare(at, 6, "<line ") == 0) lineStart = true;
    if (xhtml.compare(at, 6, "<word ") != 0) continue;
    std::size_t tagEnd = xhtml.find('>', at);
    std::size_t textEnd = xhtml.find("</word>", tagEnd);
    if (tagEnd == std::string::npos || textEnd == std::string::npos) break;
    const std::string tag = xhtml.substr(at, tagEnd - at);
    std::string text = xhtml.substr(tagEnd + 1, textEnd - tagEnd - 1);
    // The ampersand comes last: decoded earlier, "&amp;lt;" would turn into "&lt;" and then
    // wrongly into "<".
    for (const auto& [entity, character] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"},
                                            {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
      text = Replaced(text, entity, character);
    }
    words.push_back({text, page, Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
                     Attribute(tag, "yMax"), lineStart});
    lineStart = false;
  }
  return words;
}

}  // namespace

std::vector<std::string> PackageEntries(const std::string& odtPath) {
  std::vector<std::string> entries;
  std::istringstream lines(RunTool({"unzip", "-Z1", odtPath}).out);
  for (std::string line; std::getline(lines, line);) entries.push_back(line);
  return entries;
}

std::string PackagePart(const std::string& odtPath, const std::string& part) {
  return RunTool({"unzip", "-p", odtPath, part}).out;
}

bool WellFormedXml(const std::string& xml) {
  TempDir dir;
  WriteFile(dir / "part.xml", xml);
  return RunTool({"xmllint", "--noout", dir / "part.xml"}).exitCode == 0;
}

std::string XPathString(const std::string& xml, const std::string& expression) {
  TempDir dir;
  WriteFile(dir / "part.xml", xml);
  // The string() wrapper makes a single text of any result, so a count comes back as "1".
  std::string value = RunTool({"xmllint", "--xpath", "string(" + expression + ")", dir / "part.xml"}).out;
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

std::string PackageProblem(const std::string& odtPath) {
  // This compares the order of the parts as well as their names.
  if (PackageEntries(odtPath) != kOdtParts) return "the parts are not those of a whole package";
  if (RunTool({"unzip", "-tq", odtPath}).exitCode != 0) return "unzip finds the package damaged";
  const std::string manifest = PackagePart(odtPath, "META-INF/manifest.xml");
  for (const std::string& part : kOdtParts) {
    // This part is plain text, not XML, and its content is compared at the end.
    if (part == "mimetype") continue;
    if (!WellFormedXml(PackagePart(odtPath, part))) return part + " is not well formed";
    if (part == "META-INF/manifest.xml") continue;
    // Matching by local-name() avoids having to declare the manifest's namespace to xmllint.
    const std::string entries = "count(//*[local-name()='file-entry'][@*[local-name()='full-path']='" + part + "'])";
    if (XPathString(manifest, entries) != "1") return part + " is not listed once in the manifest";
  }
  if (PackagePart(odtPath, "mimetype") != "application/vnd.oasis.opendocument.text") return "the media type is wrong";
  return "";
}

// Checks a whole folder with one shell and one xmllint, rather than several processes for each
// package. It looks at the parts, the archive and the XML, but not at the manifest's entries or
// the media type.
std::string PackagesProblems(const std::string& dir) {
  std::string parts;
  // The blank after the last name is needed, because tr turns the newline after each listed name
  // into a blank.
  for (const std::string& part : kOdtParts) parts += part + " ";
  // In the script $1 is the folder and $2 the list of parts; the "sh" passed after the script only
  // fills $0. Of xmllint's messages just the file names are kept, each once.
  const std::string script =
      "cd \"$1\" || exit 1\n"
      "for f in *.odt; do\n"
      "  [ \"$(unzip -Z1 \"$f\" | tr '\\n' ' ')\" = \"$2\" ] || echo \"$f: the parts are not those of a whole package\"\n"
      "  unzip -tqq \"$f\" >/dev/null 2>&1 || echo \"$f: unzip finds the package damaged\"\n"
      "  unzip -qq \"$f\" -d \"${f%.odt}.parts\" || echo \"$f: cannot be unpacked\"\n"
      "done\n"
      "xmllint --noout ./*.parts/*.xml ./*.parts/META-INF/*.xml 2>&1 | grep -o '^\\./[^:]*\\.xml' | sort -u | "
      "sed 's/$/: not well formed/'\n";
  return RunTool({"sh", "-c", script, "sh", dir, parts}).out;
}

std::map<std::string, std::string> OfficeConvertAll(const std::vector<std::string>& paths, const std::string& dir,
                                                    const std::string& filter, const std::string& extension) {
  // Each profile serves one soffice at a time; two sharing one would clash.
  const std::string profile = "-env:UserInstallation=file://" + dir + "/office-profile";
  std::vector<std::string> argv = {"soffice", "--headless", "--norestore", profile, "--convert-to", filter, "--outdir", dir};
  argv.insert(argv.end(), paths.begin(), paths.end());
  RunTool(argv);
  std::map<std::string, std::string> written;
  for (const std::string& path : paths) {
    const std::string out = dir + "/" + std::filesystem::path(path).stem().string() + "." + extension;
    written[path] = FileExists(out) ? out : std::string();
  }
  return written;
}

std::string OfficeConvert(const std::string& odtPath, const std::string& dir, const std::string& filter,
                          const std::string& extension) {
  return OfficeConvertAll({odtPath}, dir, filter, extension).at(odtPath);
}

std::map<std::string, OfficeRender> RenderAllWithOffice(const std::vector<std::string>& odtPaths,
                                                        const std::string& dir) {
  const std::map<std::string, std::string> pdfs = OfficeConvertAll(odtPaths, dir, "pdf", "pdf");
  const std::map<std::string, std::string> texts = OfficeConvertAll(odtPaths, dir, "txt:Text (encoded):UTF8", "txt");
  std::map<std::string, OfficeRender> renders;
  for (const std::string& odtPath : odtPaths) {
    OfficeRender& r = renders[odtPath];
    const std::string& pdfPath = pdfs.at(odtPath);
    r.converted = !pdfPath.empty() && !texts.at(odtPath).empty();
    if (!r.converted) continue;
    r.text = ReadFile(texts.at(odtPath));
    if (r.text.rfind("\xEF\xBB\xBF", 0) == 0) r.text.erase(0, 3);
    r.pdfText = RunTool({"pdftotext", "-layout", pdfPath, "-"}).out;
    r.words = PdfWords(pdfPath);
  }
  return renders;
}

OfficeRender RenderWithOffice(const std::string& odtPath, const std::string& dir) {
  return RenderAllWithOffice({odtPath}, dir).at(odtPath);
}

std::vector<PdfWord> PdfWords(const std::string& pdfPath) {
  return ParseBoxes(RunTool({"pdftotext", "-bbox-layout", pdfPath, "-"}).out);
}

// Both end words are included. The search for the last begins at the first, so equal texts give a
// single word.
std::vector<PdfWord> WordsBetween(const std::vector<PdfWord>& words, const std::string& first,
                                  const std::string& last) {
  const int from = FindWord(words, first);
  const int to = FindWord(words, last, from);
  if (from < 0 || to < 0) return {};
  return {words.begin() + from, words.begin() + to + 1};
}

// A negative start counts as 0. The whole text of a word must match, with any punctuation attached
// to it.
int FindWord(const std::vector<PdfWord>& words, const std::string& text, int from) {
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < words.size(); ++i) {
    if (words[i].text == text) return static_cast<int>(i);
  }
  return -1;
}
