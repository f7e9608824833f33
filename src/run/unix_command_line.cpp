// Reads the Unix face's arguments through one table of options; the layout
// settings' long options come from the settings' own table.
#include "run/unix_command_line.h"

#include <algorithm>
#include <charconv>

#include "settings/long_options.h"
#include "text/ascii_case.h"

namespace {

using Apply = bool (*)(UnixRequest&, std::string_view value, std::string& error);

// One row per option. The reader fetches a value before apply when takesValue is set and passes an
// empty one otherwise; apply returns false once it has put the reason in error.
struct FaceOption {
  char shortName;  // 0: none
  std::string_view longName;
  bool takesValue;
  Apply apply;
};

// The flag is kept apart from the text so that an empty value still counts as given. A repeated
// option replaces the earlier value.
bool SetOutput(UnixRequest& r, std::string_view v, std::string&) {
  r.hasOutput = true;
  r.output = v;
  return true;
}

bool SetOutputDir(UnixRequest& r, std::string_view v, std::string&) {
  r.hasOutputDir = true;
  r.outputDir = v;
  return true;
}

// A format by its name or by an extension of its documents (htm, wp).
bool SetFormat(UnixRequest& r, std::string_view v, std::string& error) {
  const std::string word = LowerAsciiWord(v);
  r.format = FormatNamed(word);
  if (!r.format) r.format = FormatOfExtension(word);
  r.conversionOptionGiven = true;
  if (!r.format) error = "--to takes " + FormatNameList() + ", not '" + std::string(v) + "'";
  return r.format != nullptr;
}

// Zero is refused here because 0 in the request already means one job per processor.
bool SetJobs(UnixRequest& r, std::string_view v, std::string& error) {
  int jobs = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), jobs);
  // The number must fill the whole value: "4x" leaves end at the x, while an empty or overflowing
  // value sets ec.
  if (ec != std::errc{} || end != v.data() + v.size() || jobs < 1) {
    error = "--jobs takes a whole number from 1 up, not '" + std::string(v) + "'";
    return false;
  }
  r.jobs = jobs;
  return true;
}

bool SetEncoding(UnixRequest& r, std::string_view v, std::string& error) {
  r.conversionOptionGiven = true;
  const std::string word = LowerAsciiWord(v);
  if (word == "cp437") r.encoding = TextEncoding::Cp437;
  else if (word == "utf-8-marks") r.encoding = TextEncoding::Utf8Marks;
  else if (word == "utf-8" || word == "utf8") r.encoding = TextEncoding::Utf8;
  else if (word == "auto") r.encoding = TextEncoding::Auto;
  else error = "--encoding takes auto, utf-8, utf-8-marks or cp437, not '" + std::string(v) + "'";
  return error.empty();
}

bool SetConfigFile(UnixRequest& r, std::string_view v, std::string&) {
  r.hasConfigFile = true;
  r.configFile = v;
  r.conversionOptionGiven = true;
  return true;
}

// In these switches the assigned true is also the result that reports success.
bool SetQuiet(UnixRequest& r, std::string_view, std::string&) { return r.quiet = true; }
bool SetVerbose(UnixRequest& r, std::string_view, std::string&) { return r.verbose = true; }
bool SetPco(UnixRequest& r, std::string_view, std::string&) { return r.pco = true; }
bool SetHelp(UnixRequest& r, std::string_view, std::string&) { return r.help = true; }
bool SetVersion(UnixRequest& r, std::string_view, std::string&) { return r.version = true; }

constexpr FaceOption kOptions[] = {
    {'o', "output", true, SetOutput},      {0, "output-dir", true, SetOutputDir},
    {'t', "to", true, SetFormat},          {'j', "jobs", true, SetJobs},
    {0, "encoding", true, SetEncoding},    {0, "config", true, SetConfigFile},
    {'q', "quiet", false, SetQuiet},       {'v', "verbose", false, SetVerbose},
    {0, "pco", false, SetPco},             {'h', "help", false, SetHelp},
    {0, "version", false, SetVersion},
};

const FaceOption* FindLong(std::string_view name) {
  for (const FaceOption& o : kOptions)
    if (o.longName == name) return &o;
  return nullptr;
}

// The option a name stands for: itself, or the one option it begins, as
// getopt_long reads it. A beginning of several is refused with their names.
bool ResolveLongName(std::string_view name, std::string& resolved, std::string& error) {
  const std::vector<std::string> names = LongOptionNames();
  std::vector<std::string> begun;
  for (const std::string& candidate : names) {
    if (candidate == name) {
      resolved = candidate;
      return true;
    }
    if (!name.empty() && candidate.compare(0, name.size(), name) == 0) begun.push_back(candidate);
  }
  // --out is --output, though --output-dir begins with it too: the option
  // that every other one begun begins with.
  for (const std::string& shortest : begun) {
    const auto extends = [&shortest](const std::string& other) { return other.compare(0, shortest.size(), shortest) == 0; };
    if (std::all_of(begun.begin(), begun.end(), extends)) {
      resolved = shortest;
      return true;
    }
  }
  if (begun.empty()) {
    error = "unknown option '--" + std::string(name) + "'";
    return false;
  }
  error = "option '--" + std::string(name) + "' is ambiguous:";
  for (std::size_t i = 0; i < begun.size(); ++i)
    error += (i == 0 ? " --" : i + 1 == begun.size() ? " or --" : ", --") + begun[i];
  return false;
}

const FaceOption* FindShort(char name) {
  for (const FaceOption& o : kOptions)
    if (o.shortName != 0 && o.shortName == name) return &o;
  return nullptr;
}

// Walks the arguments; each option takes its value from its own argument
// or from the next one.
struct Reader {
  const std::vector<std::string>& args;
  // The first argument not yet read. TakeValue moves it too, so a value is not read again as an
  // option or an input.
  std::size_t next = 0;
  UnixRequest& request;
  std::string& error;

  bool Stopped() const { return request.help || request.version; }

  // Takes the next argument whatever it looks like: "-o --quiet" names an output "--quiet". The
  // view points into args.
  bool TakeValue(std::string_view shown, std::string_view& value) {
    if (next >= args.size()) {
      error = "option '" + std::string(shown) + "' needs a value";
      return false;
    }
    value = args[next++];
    return true;
  }

  bool Long(std::string_view arg) {
    std::string_view name = arg.substr(2);
    const std::size_t equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    std::string_view value = hasValue ? name.substr(equals + 1) : std::string_view{};
    std::string resolved;
    if (!ResolveLongName(name.substr(0, equals), resolved, error)) return false;
    name = resolved;
    const std::string shown = "--" + resolved;
    const FaceOption* option = FindLong(name);
    const SettingOptionKind setting = option ? SettingOptionKind::None : FindSettingOption(name);
    const bool takesValue = option ? option->takesValue : setting == SettingOptionKind::Valued;
    if (!takesValue && hasValue) {
      error = "option '" + shown + "' takes no value";
      return false;
    }
    if (takesValue && !hasValue && !TakeValue(shown, value)) return false;
    if (option) return option->apply(request, value, error);
    request.conversionOptionGiven = true;
    return ApplySettingOption(name, value, request.settings, error);
  }

  // Walks a bundle letter by letter: "-qofile" applies q, then gives o the rest, "file". With
  // "-qo" the value is the next argument. An equals sign after a short option belongs to its
  // value.
  bool Short(std::string_view arg) {
    for (std::size_t i = 1; i < arg.size() && !Stopped(); ++i) {
      const FaceOption* option = FindShort(arg[i]);
      const std::string shown = "-" + std::string(1, arg[i]);
      if (!option) {
        error = "unknown option '" + shown + "'";
        return false;
      }
      std::string_view value = arg.substr(i + 1);
      if (!option->takesValue) {
        if (!option->apply(request, {}, error)) return false;
        continue;
      }
      if (value.empty() && !TakeValue(shown, value)) return false;
      // The value has used up the rest of the bundle, so the walk ends here.
      return option->apply(request, value, error);
    }
    return true;
  }

  bool All() {
    bool optionsEnded = false;
    // After a help or version request the remaining arguments are not examined, so mistakes in
    // them go unreported.
    while (next < args.size() && !Stopped()) {
      const std::string_view arg = args[next++];
      // An empty argument counts as an input too. Since optionsEnded is tested first, a second
      // "--" is an input.
      if (optionsEnded || arg == "-" || arg.substr(0, 1) != "-") {
        request.inputs.emplace_back(arg);
      } else if (arg == "--") {
        optionsEnded = true;
      } else if (!(arg.substr(0, 2) == "--" ? Long(arg) : Short(arg))) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace

std::vector<std::string> LongOptionNames() {
  std::vector<std::string> names;
  for (const FaceOption& o : kOptions) names.emplace_back(o.longName);
  for (std::string& name : SettingOptionNames()) names.push_back(std::move(name));
  return names;
}

bool ReadUnixCommandLine(const std::vector<std::string>& args, UnixRequest& request, std::string& error) {
  request.settings.valuesInUtf8 = true;
  Reader reader{args, 0, request, error};
  return reader.All();
}
