// Fuzz target for the name check and completion: the input is a typed name.
// A name that passes the check is completed from C's current directory and
// looked up; whatever it leads to lies below its drive's folder, never
// through a component that DOS refuses, and an existing entry exists.
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "host/dos_names.h"
#include "host/drives.h"
#include "host/run_end.h"
#include "run/file_names.h"
#include "run/run_context.h"

namespace {

// Drive C on the tree's root, standing in C:\WORK; drive D on its folder "d".
struct NameTree : ScratchFolder {
  NameTree() {
    Reset({{"work/in.txt", "in"},
           {"work/Mixed.Txt", "mixed"},
           {"work/deep/a.b", "deep"},
           {"*.txt", "a name DOS refuses"},
           {"con/x.txt", "below a device name"},
           {"d/report.pco", "on D"}});
  }
};

const NameTree& Tree() {
  static const NameTree kTree;
  return kTree;
}

bool IsBelow(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

void CheckHostPath(const std::string& path, const Drives& drives) {
  const std::string& c = drives.folder['C' - 'A'];
  const std::string& d = drives.folder['D' - 'A'];
  const std::string& root = IsBelow(path, d) ? d : c;
  FuzzCheck(IsBelow(path, root), "a name leads out of its drive's folder: " + path);
  std::string_view below = std::string_view(path).substr(root.size());
  while (!below.empty()) {
    below.remove_prefix(1);
    const std::string_view part = below.substr(0, below.find('/'));
    FuzzCheck(!part.empty() && part != "." && part != "..", "a host path with an empty or dot component: " + path);
    FuzzCheck(!DosRefusesComponent(part), "a host path through a name DOS refuses: " + path);
    below.remove_prefix(part.size());
  }
}

}  // namespace

std::string FuzzNames(const std::uint8_t* data, std::size_t size) {
  auto ctx = std::make_unique<RunContext>();
  ctx->drives.folder['C' - 'A'] = Tree().path;
  ctx->drives.folder['D' - 'A'] = Tree() / "d";
  ctx->drives.hostCwd = Tree() / "work";
  ConsoleStartMemory(ctx->console, "");
  const std::string typed(reinterpret_cast<const char*>(data), size);
  ShortString name(kNameCapacity, SlashesToBackslashes(typed));
  if (!IsValidFileName(*ctx, name)) {
    FuzzCheck(ctx->console.output.find(" is not a valid filename\n") != std::string::npos, "a refusal without its message");
    return "refused";
  }
  ShortString currentDir(kNameCapacity, DriveCurrentDir(ctx->drives, 'C'));
  if (currentDir.Len() > 3) currentDir.Append('\\');
  QualifyFileName(*ctx, name, currentDir, ShortString(2, currentDir.View()));
  for (char c : name.View()) FuzzCheck(c < 'a' || c > 'z', "a completed name that is not upper-cased");
  FuzzCheck(name.Len() >= 2 && name[2] == ':', "a completed name without its drive");

  std::string outcome = "completed " + OneLine(name.View());
  try {
    const HostName existing = ResolveExisting(ctx->drives, name.View());
    outcome += existing.failure == 0 ? ", existing" : ", not found";
    struct stat st;
    if (existing.failure == 0) {
      CheckHostPath(existing.path, ctx->drives);
      FuzzCheck(lstat(existing.path.c_str(), &st) == 0, "an existing entry that does not exist");
    }
    const HostName created = ResolveNew(ctx->drives, name.View());
    if (created.failure == 0) CheckHostPath(created.path, ctx->drives);
    outcome += created.failure == 0 ? ", creatable" : ", not creatable";
    SameExistingFile(ctx->drives, name.View(), "C:\\WORK\\IN.TXT");
  } catch (const RunEnd&) {
    FuzzFailure("looking a name up ended the run");
  }
  return outcome;
}
