// The file an output name leads to: its symbolic links followed one by one,
// as the kernel follows them when it opens the name, so that a link stays a
// link and the file it leads to is replaced. A link in a sticky folder that
// anyone may write (/tmp) is followed only when it is the user's or the
// folder owner's, whatever the host's own rule for such links is set to: a
// link another user planted there never leads a run to a file of its choice.
#pragma once

#include <sys/stat.h>

#include <string>

struct OutputTarget {
  std::string path;  // the file replaced or made, or the name as it stands
  bool exists = false;
  struct stat st {};
  // The name ends in a link that only the host can follow (/dev/stdout,
  // /dev/fd/N, /proc/self/fd/N): it is opened as it stands.
  bool hostOpens = false;
};

enum class TargetProblem : unsigned char { None, HostError, ForeignLink };

struct TargetFound {
  TargetProblem problem = TargetProblem::None;
  int hostError = 0;  // EACCES for a foreign link
};

TargetFound FindOutputTarget(const std::string& name, OutputTarget& target);

// The folder part of a host path: "." for a bare name.
std::string FolderOf(const std::string& hostPath);
// The last part of a host path.
std::string NameOf(const std::string& hostPath);
