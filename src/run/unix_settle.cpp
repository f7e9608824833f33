// Finds and reads the configuration file, finishes the settings, and picks
// the one format of the run.
#include "run/unix_settle.h"

#include <cerrno>
#include <memory>
#include <optional>

#include "host/error_stream.h"
#include "host/run_end.h"
#include "host/unix_files.h"
#include "run/unix_messages.h"
#include "settings/config_file.h"
#include "settings/settle_settings.h"

namespace {

// The same name is looked for in the current folder and in the zirno folder of the user's
// configuration.
constexpr const char* kConfigName = "zirno.cnf";

// One candidate for the run's configuration; named decides in ReadConfiguration whether its
// absence is an error.
struct ConfigFile {
  std::string path;
  bool named = false;  // by --config: it must be there
};

// The user's folder of configuration: $XDG_CONFIG_HOME, or ~/.config where
// that is not set; a relative one is no such folder.
std::string UserConfigFolder() {
  std::string folder = EnvironmentValue("XDG_CONFIG_HOME");
  // Without the check on HOME, an empty one would give "/.config", which would pass as an absolute
  // folder below.
  if (folder.empty() && !EnvironmentValue("HOME").empty()) folder = EnvironmentValue("HOME") + "/.config";
  return folder.substr(0, 1) == "/" ? folder : "";
}

// The first match wins and the files are never merged: a zirno.cnf in the current folder hides the
// user's one. The last candidate is returned without a look at whether it exists;
// ReadConfiguration finds that out by opening it.
std::optional<ConfigFile> FindConfigFile(const UnixRequest& r) {
  if (r.hasConfigFile) return ConfigFile{r.configFile, true};
  if (std::string here = FindInCurrentFolder(kConfigName); !here.empty()) return ConfigFile{here, false};
  if (std::string folder = UserConfigFolder(); !folder.empty())
    return ConfigFile{folder + "/zirno/" + kConfigName, false};
  return std::nullopt;
}

// Reads the lines into the settings; a bad line is told with its number.
bool ReadLines(const ConfigFile& file, TextInput& in, bool quiet, ConversionSettings& s) {
  UnixMessages messages;
  messages.file = file.path;
  messages.quiet = quiet;
  std::int64_t lineNumber = 0;
  messages.currentLine = [&lineNumber] { return lineNumber; };
  Console con;
  ConsoleStartMemory(con, "");
  SendConsoleTo(con, messages);
  try {
    ReadConfigLines(in, con, s, lineNumber);
    return true;
  } catch (const RunEnd& end) {
    if (end.kind == EndKind::Failed) ReportError(messages, lineNumber, "cannot read: " + FailureText(end));
    return false;
  }
}

// A default place that is not there, or whose folders this user cannot
// search, holds no file; one that is there but cannot be read is an error.
bool NoFileThere(const std::string& path, int openError) {
  if (openError == ENOENT || openError == ENOTDIR) return true;
  return openError == EACCES && FactsOf(path).error == EACCES;
}

bool ReadConfiguration(const UnixRequest& r, ConversionSettings& s) {
  const std::optional<ConfigFile> file = FindConfigFile(r);
  if (!file) return true;
  auto in = std::make_unique<TextInput>();
  int error = 0;
  if (!OpenTextInputPath(*in, file->path, error)) {
    if (!file->named && NoFileThere(file->path, error)) return true;
    WriteErrorLine(UnixMessage(file->path, 0, "cannot read the configuration file: " + ErrorText(error)));
    return false;
  }
  const bool read = ReadLines(*file, *in, r.quiet, s);
  CloseTextInput(*in);
  return read;
}

bool ChooseFormat(const UnixRequest& r, const ConversionSettings& s, DocumentFormat& format, std::string& error) {
  if (r.format) {
    format = r.format->format;
  } else if (r.hasOutput && r.output != "-") {
    const FormatRow* named = FormatOfExtension(ExtensionOf(r.output));
    if (!named) {
      error = "the extension of " + r.output + " names no format (" + ExtensionList() + "); give --to";
      return false;
    }
    format = named->format;
  } else if (s.versionInConfigFile) {
    format = s.version == WpVersion::Wp50 ? DocumentFormat::Wp5 : DocumentFormat::Wp42;
  } else {
    format = CanWrite(DocumentFormat::Odt) ? DocumentFormat::Odt : DocumentFormat::Wp5;
  }
  if (CanWrite(format)) return true;
  error = std::string("this zirno was built without ") + std::string(RowOf(format).title) + " output; install " +
          std::string(PackageFor(format)) + " and build it again, or give --to wp5";
  return false;
}

}  // namespace

bool SettleUnixRun(const UnixRequest& request, UnixRun& run, std::string& error) {
  run.settings = request.settings;
  if (!ReadConfiguration(request, run.settings)) return false;
  ApplyNumberingDefault(run.settings);
  ApplyLanguageDefault(run.settings);
  if (!UnderlineFlagsDiffer(run.settings)) {
    error = "the underline-on and underline-off characters are the same";
    return false;
  }
  run.encoding = request.encoding;
  run.quiet = request.quiet;
  run.verbose = request.verbose;
  return ChooseFormat(request, run.settings, run.format, error);
}

// Only the last component counts: "a.b/c" has no extension, "x.tar.gz" has "gz" and ".cnf" has
// none. "name." also gives an empty result, so a caller that must tell it from "name" has to look
// at the last character itself.
std::string ExtensionOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? "" : name.substr(dot + 1);
}
