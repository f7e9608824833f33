// A file system of 16 KB of its own (a tmpfs, mounted by root), gone with
// the test: a disk that fills up part way through a document.
#pragma once

#include <sys/mount.h>

#include "support/process_runner.h"

struct SmallFileSystem {
  TempDir dir;
  bool mounted = false;
  SmallFileSystem() { mounted = mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=16k") == 0; }
  ~SmallFileSystem() {
    if (mounted) umount(dir.path.c_str());
  }
};
