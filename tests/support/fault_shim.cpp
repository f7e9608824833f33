// The environment of a run with the fault library preloaded, and the counts it
// writes.
#include "support/fault_shim.h"

#include <cstdlib>
#include <fstream>

namespace {

// The environment that preloads the library with the fault.
std::map<std::string, std::string> FaultEnvironment(const Fault& fault, const std::string& countsFile) {
  std::map<std::string, std::string> env = {{"LD_PRELOAD", ZIRNO_FAULT_SHIM}};
  // AddressSanitizer wants to come first among the preloaded libraries; the
  // fault library only passes the calls on to it, so the order is safe.
  std::string& asan = env["ASAN_OPTIONS"];
  if (const char* given = std::getenv("ASAN_OPTIONS"); given && *given) {
    asan = given;
    asan += ':';
  }
  asan += "verify_asan_link_order=0";
  if (!fault.call.empty()) {
    env["FAULT_CALL"] = fault.call;
    env["FAULT_AT"] = std::to_string(fault.at);
    env["FAULT_ERRNO"] = std::to_string(fault.error);
    if (fault.all) env["FAULT_ALL"] = "1";
  }
  if (!fault.shortBytes.empty()) env["FAULT_SHORT"] = fault.shortBytes;
  if (fault.fd >= 0) env["FAULT_FD"] = std::to_string(fault.fd);
  if (!fault.path.empty()) env["FAULT_PATH"] = fault.path;
  if (!countsFile.empty()) env["FAULT_COUNTS"] = countsFile;
  if (fault.slowMs > 0) env["FAULT_SLOW_MS"] = std::to_string(fault.slowMs);
  return env;
}

}  // namespace

ZirnoSetup FaultSetup(const Fault& fault, const std::string& driveC, const std::string& cwd,
                      const std::string& countsFile) {
  ZirnoSetup setup;
  setup.program = ZIRNO_PRELOADABLE_BINARY;
  setup.env = FaultEnvironment(fault, countsFile);
  setup.env["ZIRNO_DRIVE_C"] = driveC;
  setup.cwd = cwd;
  return setup;
}

std::map<std::string, long> ReadCallCounts(const std::string& countsFile) {
  std::map<std::string, long> counts;
  std::ifstream in(countsFile);
  std::string name;
  long count = 0;
  while (in >> name >> count) counts[name] = count;
  return counts;
}
