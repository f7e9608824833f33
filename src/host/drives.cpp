// DOS names onto host folders: drive letters from ZIRNO_DRIVE_<letter>, a
// current directory per drive, and host paths found one component at a time.
#include "host/drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/dos_names.h"
#include "host/failures.h"
#include "host/interrupted.h"
#include "host/run_end.h"

namespace {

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

// 0 when the entry exists, kFileNotFound when it does not, or the number of
// the failure that keeps us from knowing.
int LookUpEntry(const std::string& path) {
  struct stat st;
  if (RetryInterrupted([&] { return lstat(path.c_str(), &st); }) == 0) return 0;
  return errno == ENOENT ? kFileNotFound : FailureNumber(errno, kGeneralFailure);
}

// 0 for a folder, kPathNotFound for anything else or nothing, or the number
// of the failure that keeps us from knowing.
int FolderState(const std::string& path) {
  struct stat st;
  if (RetryInterrupted([&] { return stat(path.c_str(), &st); }) != 0)
    return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : FailureNumber(errno, kGeneralFailure);
  return S_ISDIR(st.st_mode) ? 0 : kPathNotFound;
}

struct Entry {
  std::string name;
  int failure = 0;  // 0, kFileNotFound, or why the folder could not be read
};

// A name longer than a length byte holds is no DOS name, and is left out.
void AddName(FolderListing& listing, std::string_view name) {
  if (name.size() > 255) return;
  listing.names.push_back(static_cast<char>(name.size()));
  listing.names.append(name);
}

// A folder that cannot be listed is a failure, not an absent entry: taking it
// for one would create a second file beside one that differs only in case.
int ReadListing(FolderListing& listing) {
  listing.names.clear();
  DIR* dir = RetryInterrupted([&] { return opendir(listing.folder.c_str()); });
  if (!dir) return FailureNumber(errno, kGeneralFailure);
  while (dirent* entry = RetryInterrupted([&] { return readdir(dir); })) {
    std::string_view name(entry->d_name);
    if (name != "." && name != "..") AddName(listing, name);
  }
  const int listingError = errno;
  closedir(dir);
  if (listingError != 0) return FailureNumber(listingError, kGeneralFailure);
  return 0;
}

// The listing is of the folder as st finds it now.
bool IsCurrent(const FolderListing& l, const std::string& folder, const struct stat& st) {
  return l.folder == folder && l.device == st.st_dev && l.inode == st.st_ino &&
         l.changedSeconds == st.st_mtim.tv_sec && l.changedNanoseconds == st.st_mtim.tv_nsec;
}

// The folder's listing, read again only when the folder has changed since.
const FolderListing* ListingOf(const Drives& drives, const std::string& folder, const struct stat& st,
                               int& failure) {
  for (const FolderListing& l : drives.listings)
    if (IsCurrent(l, folder, st)) return &l;
  std::erase_if(drives.listings, [&](const FolderListing& l) { return l.folder == folder; });
  FolderListing listing{folder, st.st_dev, st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, {}};
  failure = ReadListing(listing);
  if (failure != 0) return nullptr;
  drives.listings.push_back(std::move(listing));
  return &drives.listings.back();
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

// Looking a spelling up costs about as much as reading this many bytes of a
// folder's entries.
constexpr long kLookUpCost = 128;
// More spellings than this are never tried one by one.
constexpr int kMostLetters = 12;

// Every spelling of name that differs only in the case of its letters, in
// byte order (an upper-case letter sorts before its lower-case one): the
// first that exists is the entry. Empty when the folder is small enough that
// reading it costs less than trying them all.
std::optional<Entry> TrySpellings(const std::string& folder, std::string_view name, const struct stat& st) {
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (UpperAscii(name[i]) != LowerAscii(name[i])) letters.push_back(i);
  const int k = static_cast<int>(letters.size());
  if (k > kMostLetters || (kLookUpCost << k) > static_cast<long>(st.st_size)) return std::nullopt;
  std::string spelling(name);
  for (unsigned mask = 0; mask < (1u << k); ++mask) {
    for (int i = 0; i < k; ++i) {
      char& c = spelling[letters[static_cast<std::size_t>(i)]];
      c = (mask >> (k - 1 - i)) & 1 ? LowerAscii(c) : UpperAscii(c);
    }
    const int state = LookUpEntry(Join(folder, spelling));
    if (state != kFileNotFound) return Entry{state == 0 ? spelling : std::string(), state};
  }
  return Entry{"", kFileNotFound};
}

// The first entry of a listing, in byte order, that differs from key or from
// part only in case.
Entry SearchListing(const FolderListing& listing, std::string_view part, std::string_view key) {
  std::string_view found;
  const std::string_view names = listing.names;
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t length = static_cast<unsigned char>(names[at]);
    const std::string_view name = names.substr(at + 1, length);
    at += 1 + length;
    if (length != key.size() && length != part.size()) continue;
    if ((EqualIgnoringCase(name, key) || EqualIgnoringCase(name, part)) && (found.empty() || name < found)) found = name;
  }
  if (found.empty()) return {"", kFileNotFound};
  return {std::string(found), 0};
}

// The entry of folder that a DOS component names: the exact spelling first,
// then the lower-case spelling that ZIRNO gives the files it makes, both
// without reading the folder; otherwise the first entry, in byte order, that
// differs from it only in case, found by trying those spellings in a large
// folder or by reading a small one.
Entry FindEntry(const Drives& drives, const std::string& folder, std::string_view part) {
  std::string_view key = WithoutEmptyExtension(part);
  const std::string lower = LowerCase(key);
  const std::string_view spellings[] = {part, key, lower};
  for (std::size_t i = 0; i < std::size(spellings); ++i) {
    // A spelling tried already is not looked up again.
    if (std::find(spellings, spellings + i, spellings[i]) != spellings + i) continue;
    int state = LookUpEntry(Join(folder, spellings[i]));
    if (state != kFileNotFound) return {state == 0 ? std::string(spellings[i]) : std::string(), state};
  }
  struct stat st;
  if (RetryInterrupted([&] { return stat(folder.c_str(), &st); }) != 0)
    return {"", FailureNumber(errno, kGeneralFailure)};
  if (key == part) {
    if (std::optional<Entry> tried = TrySpellings(folder, part, st)) return *tried;
  }
  int failure = 0;
  const FolderListing* listing = ListingOf(drives, folder, st, failure);
  if (!listing) return {"", failure};
  return SearchListing(*listing, part, key);
}

struct Walk {
  std::string path;        // host path reached: the entry, or the folder of a missing last entry
  int failure = 0;         // 0, or the failure number of the name
  std::string missingLast; // the last component, when only it does not exist and may be created
};

// Follows a DOS name from its drive's folder, one component at a time. A
// component that DOS refuses is never looked for, so that no host entry of
// such a name is found or made.
Walk WalkDosName(const Drives& drives, std::string_view dosName) {
  char letter = 'C';
  if (dosName.size() >= 2 && dosName[1] == ':') {
    letter = dosName[0];
    dosName.remove_prefix(2);
  }
  const std::string* folder = DriveFolder(drives, letter);
  if (!folder) return {"", kPathNotFound, ""};
  if (int state = FolderState(*folder); state != 0) return {"", state, ""};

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
      if (reached.empty()) return {"", kPathNotFound, ""};
      reached.pop_back();
      path = *folder;
      for (const std::string& r : reached) path = Join(path, r);
      continue;
    }
    bool last = i + 1 == parts.size();
    if (OnlyFullStops(part)) return {"", kPathNotFound, ""};
    if (DosRefusesComponent(part)) return {"", last ? kFileNotFound : kPathNotFound, ""};
    Entry entry = FindEntry(drives, path, part);
    if (entry.failure == kFileNotFound) {
      if (!last) return {"", kPathNotFound, ""};
      return {path, kFileNotFound, part};
    }
    if (entry.failure != 0) return {"", entry.failure, ""};
    path = Join(path, entry.name);
    if (!last) {
      if (int state = FolderState(path); state != 0) return {"", state, ""};
    }
    reached.push_back(entry.name);
  }
  return {path, 0, ""};
}

// The status of the file a name leads to; false when there is none. A name
// that cannot be looked up ends the run: it might lead to the other file.
bool StatExisting(const Drives& drives, std::string_view dosName, struct stat& st) {
  HostName host = ResolveExisting(drives, dosName);
  if (host.failure == kFileNotFound || host.failure == kPathNotFound) return false;
  if (host.failure != 0) FailRun(host.failure);
  if (RetryInterrupted([&] { return stat(host.path.c_str(), &st); }) == 0) return true;
  if (errno == ENOENT) return false;
  FailRunOnHostError(errno, kGeneralFailure);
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

std::int64_t DriveFreeSpace(const Drives& drives, char letter) {
  const std::string* folder = DriveFolder(drives, letter);
  struct statvfs fs;
  if (!folder || RetryInterrupted([&] { return statvfs(folder->c_str(), &fs); }) != 0) return -1;
  unsigned long long bytes = 0;
  if (__builtin_mul_overflow(static_cast<unsigned long long>(fs.f_bavail), fs.f_frsize, &bytes) ||
      bytes > static_cast<unsigned long long>(INT64_MAX))
    return INT64_MAX;
  return static_cast<std::int64_t>(bytes);
}

HostName ResolveExisting(const Drives& drives, std::string_view dosName) {
  Walk walk = WalkDosName(drives, dosName);
  if (walk.failure != 0) return {"", walk.failure};
  return {walk.path, 0};
}

HostName ResolveNew(const Drives& drives, std::string_view dosName) {
  Walk walk = WalkDosName(drives, dosName);
  if (walk.failure == kFileNotFound && !walk.missingLast.empty()) {
    return {Join(walk.path, WithoutEmptyExtension(walk.missingLast)), 0};
  }
  if (walk.failure != 0) return {"", walk.failure};
  return {walk.path, 0};
}

// The listing read of hostPath's folder, if any.
FolderListing* ListingOfFolderOf(const Drives& drives, const std::string& hostPath, std::string& folder) {
  const std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return nullptr;
  folder = hostPath.substr(0, slash);
  auto l = std::find_if(drives.listings.begin(), drives.listings.end(),
                        [&](const FolderListing& listing) { return listing.folder == folder; });
  return l == drives.listings.end() ? nullptr : &*l;
}

bool ListingIsCurrent(const Drives& drives, const std::string& hostPath) {
  std::string folder;
  const FolderListing* l = ListingOfFolderOf(drives, hostPath, folder);
  struct stat st;
  return l && RetryInterrupted([&] { return stat(folder.c_str(), &st); }) == 0 && IsCurrent(*l, folder, st);
}

void NoteCreatedFile(const Drives& drives, const std::string& hostPath, bool listingWasCurrent) {
  std::string folder;
  FolderListing* l = ListingOfFolderOf(drives, hostPath, folder);
  if (!l) return;
  struct stat st;
  if (!listingWasCurrent || RetryInterrupted([&] { return stat(folder.c_str(), &st); }) != 0) {
    l->folder.clear();
    return;
  }
  AddName(*l, std::string_view(hostPath).substr(folder.size() + 1));
  l->changedSeconds = st.st_mtim.tv_sec;
  l->changedNanoseconds = st.st_mtim.tv_nsec;
}

bool SameExistingFile(const Drives& drives, std::string_view a, std::string_view b) {
  struct stat sa, sb;
  if (!StatExisting(drives, a, sa) || !StatExisting(drives, b, sb)) return false;
  // A folder is no file: the input check refuses it with its own message.
  return !S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string SlashesToBackslashes(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}
