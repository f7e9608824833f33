// A second user for the cases that need two: a throwaway system account,
// made once with useradd, and runs of the program as that user through
// setpriv. Only root can make and become it.
#pragma once

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/process_runner.h"

struct OtherUser {
  uid_t uid = 0;
  gid_t gid = 0;
  std::string missing;  // why there is none; empty when there is
};

inline OtherUser ThrowawayUser() {
  static const OtherUser kUser = [] {
    OtherUser user;
    constexpr const char* kName = "zirno-other";
    if (geteuid() != 0) {
      user.missing = "a second user needs root to make and to become";
      return user;
    }
    if (!getpwnam(kName) &&
        std::system("useradd --system --no-create-home --shell /usr/sbin/nologin zirno-other >/dev/null 2>&1") != 0) {
      user.missing = "useradd could not make the user zirno-other";
      return user;
    }
    const passwd* entry = getpwnam(kName);
    if (!entry) {
      user.missing = "the user zirno-other is not there";
      return user;
    }
    user.uid = entry->pw_uid;
    user.gid = entry->pw_gid;
    return user;
  }();
  return kUser;
}

// The program's arguments, for a setup whose program is setpriv: the run is
// the other user's.
inline std::vector<std::string> AsUser(const OtherUser& user, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--reuid=" + std::to_string(user.uid), "--regid=" + std::to_string(user.gid),
                                  "--clear-groups", ZIRNO_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

inline constexpr const char* kSetpriv = "/usr/bin/setpriv";
