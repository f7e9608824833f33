#include "host/drives.h"

Drives DrivesFromEnvironment() { return {}; }
std::string DriveCurrentDir(const Drives&, char) { return {}; }
std::int32_t DriveFreeSpace(const Drives&, char) { return -1; }
HostName ResolveExisting(const Drives&, std::string_view) { return {"", 2}; }
HostName ResolveNew(const Drives&, std::string_view) { return {"", 3}; }
bool SameExistingFile(const Drives&, std::string_view, std::string_view) { return false; }
std::string SlashesToBackslashes(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}
