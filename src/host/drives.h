// DOS drives on host folders: ZIRNO_DRIVE_<letter>, C defaulting to the start
// folder, a current directory per drive, and names found whatever their case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The entries of a host folder as last read, and the folder's identity and
// change time then: a folder is read once, not once for every name looked up.
struct FolderListing {
  std::string folder;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  std::string names;  // the entries' names, each after a byte that gives its length
};

struct Drives {
  // Host folder of each drive letter A..Z; empty for a drive that does not exist.
  std::array<std::string, 26> folder;
  // The host's current folder, which gives each drive its current directory.
  std::string hostCwd;
  // Folders read while names were looked up; a change to a folder makes its
  // listing read again, unless the change is a file made here.
  mutable std::vector<FolderListing> listings;
};

// Drive C is the current folder unless ZIRNO_DRIVE_C names another.
Drives DrivesFromEnvironment();

// A drive is named by its letter in either case; any other character names
// a drive that does not exist.
// "C:\WORK" below the drive's folder, or the root "C:\"; empty when the drive
// does not exist.
std::string DriveCurrentDir(const Drives& drives, char letter);
// Free bytes for the user on the drive's file system; -1 when the drive does
// not exist.
std::int64_t DriveFreeSpace(const Drives& drives, char letter);

// Where a DOS name leads on the host. A name without a drive is on drive C; a
// name without a leading backslash is below the drive's current directory.
// "." stays, ".." goes up but never above the drive's folder. "/" separates
// as "\" does, and a trailing full stop is an empty extension ("OUT." is OUT).
// A name with a component that DOS refuses (a wildcard, a device name, ...)
// is not found, and nothing is created for it.
struct HostName {
  std::string path;
  // 0, or 2 (file not found), 3 (path not found), or the failure number of a
  // folder that could not be read.
  int failure = 0;
};
// The existing entry the name leads to, each component matched whatever its
// case: an exact match first, then the lower-case spelling, then the first
// other spelling in byte order.
HostName ResolveExisting(const Drives& drives, std::string_view dosName);
// As ResolveExisting when the entry exists; otherwise the path at which a new
// file of that name is created, its last component spelled as in the name.
HostName ResolveNew(const Drives& drives, std::string_view dosName);
// Whether the listing of hostPath's folder, when one was read, is still the
// folder as it stands; asked just before a file is made there.
bool ListingIsCurrent(const Drives& drives, const std::string& hostPath);
// A file was just made at hostPath: a listing of its folder that was current
// before takes it in and stays current, so that the folder need not be read
// again; a listing that was not is dropped.
void NoteCreatedFile(const Drives& drives, const std::string& hostPath, bool listingWasCurrent);
// True when both names lead to one existing file (not a folder). A failure to
// look a name up, other than not finding it, ends the run with its number.
bool SameExistingFile(const Drives& drives, std::string_view a, std::string_view b);

// Names typed or passed on the host use "/" for "\".
std::string SlashesToBackslashes(std::string_view name);
