// DOS names onto host folders: drive letters from ZIRNO_DRIVE_<letter>, a
// current directory per drive, and host paths found one component at a time.
#include "host/drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

int DriveIndex(char letter) {
  letter = UpperAscii(letter);
  return (letter >= 'A' && letter <= 'Z') ? letter - 'A' : -1;
}

const std::string* DriveFolder(const Drives& drives, char letter) {
  int index = DriveIndex(letter);
  if (index < 0 || drives.folder[static_cast<std::size_t>(index)].empty()) return nullptr;
  return &drives.folder[static_cast<std::size_t>(index)];
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

// A folder as the drives keep it: absolute and without symbolic links where
// it exists, so that it compares with the host's current folder.
std::string NormalFolder(const std::string& given) {
  if (char* real = realpath(given.c_str(), nullptr)) {
    std::string folder(real);
    std::free(real);
    return folder;
  }
  std::string folder = given;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string HostCurrentFolder() {
  std::vector<char> buf(PATH_MAX);
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

// The host's current folder below the drive's folder, "" for the drive's
// root; false when the current folder lies outside the drive.
bool CurrentBelowDrive(const Drives& drives, const std::string& folder, std::string& below) {
  const std::string& cwd = drives.hostCwd;
  if (cwd.empty()) return false;
  if (cwd == folder) {
    below.clear();
    return true;
  }
  std::string prefix = folder.back() == '/' ? folder : folder + "/";
  if (cwd.compare(0, prefix.size(), prefix) != 0) return false;
  below = cwd.substr(prefix.size());
  return true;
}

void SplitInto(std::string_view text, bool (*isSeparator)(char), std::vector<std::string>& parts) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) continue;
    if (i > start) parts.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
}

bool IsHostSeparator(char c) { return c == '/'; }
// DOS itself takes "/" as a separator too; treating it so keeps any name from
// naming host folders the component rules have not checked.
bool IsDosSeparator(char c) { return c == '\\' || c == '/'; }

bool OnlyFullStops(std::string_view part) { return part.find_first_not_of('.') == std::string_view::npos; }

// DOS reads a trailing full stop as an empty extension: "OUT." names "OUT".
std::string_view WithoutEmptyExtension(std::string_view part) {
  if (part.size() > 1 && part.back() == '.' && !OnlyFullStops(part)) part.remove_suffix(1);
  return part;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of folder that a DOS component names, "" when there is none: the
// exact spelling first, otherwise the first entry, in byte order, that
// differs from it only in case.
std::string FindEntry(const std::string& folder, std::string_view part) {
  if (part.find('\0') != std::string_view::npos) return {};
  std::string_view key = WithoutEmptyExtension(part);
  if (EntryExists(Join(folder, part))) return std::string(part);
  if (key != part && EntryExists(Join(folder, key))) return std::string(key);
  std::string found;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return {};
  while (dirent* entry = readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    if (!EqualIgnoringCase(name, key) && !EqualIgnoringCase(name, part)) continue;
    if (found.empty() || name < found) found = name;
  }
  closedir(dir);
  return found;
}

struct Walk {
  std::string path;        // host path reached: the entry, or the folder of a missing last entry
  int failure = 0;         // 0, 2 or 3
  std::string missingLast; // the last component, when only it does not exist
};

// Follows a DOS name from its drive's folder, one component at a time.
Walk WalkDosName(const Drives& drives, std::string_view dosName) {
  char letter = 'C';
  if (dosName.size() >= 2 && dosName[1] == ':') {
    letter = dosName[0];
    dosName.remove_prefix(2);
  }
  const std::string* folder = DriveFolder(drives, letter);
  if (!folder || !IsFolder(*folder)) return {"", 3, ""};

  // Real entry names below the drive's folder, so ".." can never leave it.
  std::vector<std::string> reached;
  std::string below;
  bool relative = dosName.empty() || !IsDosSeparator(dosName[0]);
  if (relative && CurrentBelowDrive(drives, *folder, below)) SplitInto(below, IsHostSeparator, reached);

  std::vector<std::string> parts;
  SplitInto(dosName, IsDosSeparator, parts);
  std::string path = *folder;
  for (const std::string& r : reached) path = Join(path, r);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == ".") continue;
    if (part == "..") {
      if (reached.empty()) return {"", 3, ""};
      reached.pop_back();
      path = *folder;
      for (const std::string& r : reached) path = Join(path, r);
      continue;
    }
    bool last = i + 1 == parts.size();
    std::string entry = OnlyFullStops(part) ? std::string() : FindEntry(path, part);
    if (entry.empty()) {
      if (!last || OnlyFullStops(part)) return {"", 3, ""};
      return {path, 2, part};
    }
    path = Join(path, entry);
    if (!last && !IsFolder(path)) return {"", 3, ""};
    reached.push_back(entry);
  }
  return {path, 0, ""};
}

}  // namespace

Drives DrivesFromEnvironment() {
  Drives drives;
  drives.hostCwd = HostCurrentFolder();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string variable = std::string("ZIRNO_DRIVE_") + letter;
    const char* value = std::getenv(variable.c_str());
    if (value && *value) drives.folder[static_cast<std::size_t>(letter - 'A')] = NormalFolder(value);
  }
  std::string& c = drives.folder['C' - 'A'];
  if (c.empty()) c = drives.hostCwd.empty() ? NormalFolder(".") : drives.hostCwd;
  return drives;
}

std::string DriveCurrentDir(const Drives& drives, char letter) {
  const std::string* folder = DriveFolder(drives, letter);
  if (!folder) return {};
  std::string dir{UpperAscii(letter), ':', '\\'};
  std::string below;
  if (!CurrentBelowDrive(drives, *folder, below)) return dir;
  for (char c : below) dir.push_back(c == '/' ? '\\' : UpperAscii(c));
  return dir;
}

std::int32_t DriveFreeSpace(const Drives& drives, char letter) {
  const std::string* folder = DriveFolder(drives, letter);
  struct statvfs fs;
  if (!folder || statvfs(folder->c_str(), &fs) != 0) return -1;
  unsigned long long bytes = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
  if (fs.f_frsize != 0 && bytes / fs.f_frsize != fs.f_bavail) return INT32_MAX;
  return bytes > static_cast<unsigned long long>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(bytes);
}

HostName ResolveExisting(const Drives& drives, std::string_view dosName) {
  Walk walk = WalkDosName(drives, dosName);
  if (walk.failure != 0) return {"", walk.failure};
  return {walk.path, 0};
}

HostName ResolveNew(const Drives& drives, std::string_view dosName) {
  Walk walk = WalkDosName(drives, dosName);
  if (walk.failure == 2) {
    std::string name(WithoutEmptyExtension(walk.missingLast));
    for (char& c : name) c = LowerAscii(c);
    return {Join(walk.path, name), 0};
  }
  if (walk.failure != 0) return {"", walk.failure};
  return {walk.path, 0};
}

bool SameExistingFile(const Drives& drives, std::string_view a, std::string_view b) {
  HostName first = ResolveExisting(drives, a);
  HostName second = ResolveExisting(drives, b);
  struct stat sa, sb;
  if (first.failure != 0 || second.failure != 0) return false;
  if (stat(first.path.c_str(), &sa) != 0 || stat(second.path.c_str(), &sb) != 0) return false;
  // A folder is no file: the input check refuses it with its own message.
  return !S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string SlashesToBackslashes(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}
