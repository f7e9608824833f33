// Names each input's document (-o, --output-dir, or beside the input), then
// refuses what must not be written: the input itself, a folder, a read-only
// file, a document that two inputs would write.
#include "run/unix_plan.h"

#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include "host/unix_files.h"
#include "run/unix_settle.h"

namespace {

constexpr const char* kStandardStream = "-";

// How messages name a file: an empty name as '', so that it still shows.
std::string Shown(const std::string& name, const char* stream) {
  if (name.empty()) return "''";
  return name == kStandardStream ? stream : name;
}

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool CheckStreams(const UnixRequest& r, std::string& error) {
  const auto streams = std::count(r.inputs.begin(), r.inputs.end(), kStandardStream);
  if (r.inputs.empty()) error = "no outline named";
  else if (r.hasOutput && r.inputs.size() > 1) error = "-o names the document of one outline, not of " + std::to_string(r.inputs.size());
  else if (r.hasOutput && r.hasOutputDir) error = "-o and --output-dir name the document twice";
  else if (streams > 1) error = "standard input is named more than once";
  else if (streams == 1 && r.inputs.size() > 1) error = "standard input is converted alone, or with -o";
  else if (streams == 1 && r.hasOutputDir) error = "standard input has no name for its document in --output-dir; give -o";
  return error.empty();
}

DocumentTarget TargetFor(const UnixRequest& r, const std::string& input, DocumentFormat format) {
  if (r.hasOutput) return r.output == kStandardStream ? DocumentTarget{{}, true} : DocumentTarget{r.output, false};
  if (input == kStandardStream) return {{}, true};
  if (r.hasOutputDir)
    return {WithoutTrailingSlashes(r.outputDir) + "/" + DocumentNameFor(LastComponent(input), format), false};
  return {DocumentNameFor(input, format), false};
}

bool CheckOutputFolder(const UnixRequest& r, std::string& error) {
  if (!r.hasOutputDir) return true;
  const PathFacts dir = FactsOf(r.outputDir);
  if (dir.error != 0) error = "--output-dir " + r.outputDir + ": " + ErrorText(dir.error);
  else if (!dir.folder) error = "--output-dir " + r.outputDir + ": not a folder";
  return error.empty();
}

// One key for each file a name leads to, whatever its spelling: an existing
// file by itself, a new one by its folder and its last component.
std::string FileKey(const std::string& name, const PathFacts& facts) {
  if (facts.error == 0) return "file " + std::to_string(facts.device) + ":" + std::to_string(facts.inode);
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  const PathFacts inFolder = FactsOf(folder);
  if (inFolder.error != 0) return "name " + name;
  return "entry " + std::to_string(inFolder.device) + ":" + std::to_string(inFolder.inode) + "/" +
         LastComponent(name);
}

// Documents named already, by key, with the first file that named each.
using NamedDocuments = std::unordered_map<std::string, std::size_t>;

// What stops a file before it is read; empty when nothing does. Names of one
// outline (links, other spellings) are refused only when their documents
// would be one file too.
std::string RefusalFor(const std::vector<UnixFile>& files, std::size_t i, NamedDocuments& named) {
  const UnixFile& file = files[i];
  const PathFacts in = file.input == kStandardStream ? PathFacts{EBADF} : FactsOf(file.input);
  const PathFacts out = file.output.standardOutput ? PathFacts{EBADF} : FactsOf(file.output.path);
  if (!file.output.standardOutput) {
    const auto [first, isNew] = named.emplace(FileKey(file.output.path, out), i);
    const UnixFile& earlier = files[first->second];
    if (!isNew && (file.input == earlier.input || SameFile(in, FactsOf(earlier.input)))) return "named more than once";
    if (!isNew) return "its document " + file.shownOutput + " is the document of " + earlier.shownInput + " too";
  }
  if (SameFile(in, out)) return "its document " + file.shownOutput + " would be the outline itself";
  if (out.folder) return file.shownOutput + " is a folder";
  if (out.readOnly) return file.shownOutput + " is read-only, and is not replaced";
  return {};
}

}  // namespace

bool PlanUnixFiles(const UnixRequest& r, const UnixRun& run, std::vector<UnixFile>& files, std::string& error) {
  if (!CheckStreams(r, error) || !CheckOutputFolder(r, error)) return false;
  for (const std::string& input : r.inputs) {
    UnixFile file;
    file.input = input;
    file.shownInput = Shown(input, "standard input");
    file.output = TargetFor(r, input, run.format);
    file.shownOutput = file.output.standardOutput ? "standard output" : file.output.path;
    files.push_back(file);
  }
  if (files.size() == 1 && files[0].output.standardOutput && StandardOutputIsTerminal()) {
    error = "a document is not written to a terminal; give -o FILE, or send standard output elsewhere";
    return false;
  }
  NamedDocuments named;
  for (std::size_t i = 0; i < files.size(); ++i) files[i].refusal = RefusalFor(files, i, named);
  return true;
}

std::string DocumentNameFor(const std::string& input, DocumentFormat format) {
  const std::string extension = ExtensionOf(input);
  const std::string base = extension.empty() && !(input.size() > 0 && input.back() == '.')
                               ? input
                               : input.substr(0, input.size() - extension.size() - 1);
  return base + "." + std::string(RowOf(format).extensions[0]);
}
