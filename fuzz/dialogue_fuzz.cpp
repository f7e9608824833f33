// Fuzz target for the dialogue: the input is what is typed at the menu and
// every later prompt, read by the console in plain mode from a file, with an
// outline and a .PCO file on drive C. The run must end done, stopped or at
// the end of input, and no file but the output may change or appear. Gives
// the exit code and whether an output is there.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "support/pco_file.h"
#include "host/drives.h"
#include "run/program.h"
#include "run/run_context.h"

namespace {

std::string Pco() {
  std::string pco = PcoFile(200, 0x90, 0xB0);
  pco[0x95] = '\x0F';
  pco[0xA0] = '\x10';
  return pco;
}

const std::map<std::string, std::string>& Fixtures() {
  static const std::map<std::string, std::string> kFiles = {
      {"guide.txt", ".HEAD 1  Guide\r\n\r\nText with \xF4underlining\xF5 and a note@** here\\.\r\n"},
      {"notes.txt", "Not a structured file.\r\n"},
      {"small.pco", Pco()},
      {"sub/deep.txt", ".HEAD 0  Title\r\n.HEAD 1  One\r\nText.\r\n"},
  };
  return kFiles;
}

// The typed input as a file that the console reads from its start.
int TypedInput(const std::uint8_t* data, std::size_t size) {
  static const int kFd = memfd_create("typed", 0);
  if (ftruncate(kFd, 0) != 0 || pwrite(kFd, data, size, 0) != static_cast<ssize_t>(size) || lseek(kFd, 0, SEEK_SET) != 0)
    FuzzFailure("cannot prepare the typed input");
  return kFd;
}

}  // namespace

std::string FuzzDialogue(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder kFolder;
  static const int kScreen = open("/dev/null", O_WRONLY);
  kFolder.Reset(Fixtures());
  auto ctx = std::make_unique<RunContext>();
  ctx->drives.folder['C' - 'A'] = kFolder.path;
  ctx->drives.hostCwd = kFolder.path;
  ctx->console.mode = ConsoleMode::Plain;
  ctx->console.inFd = TypedInput(data, size);
  ctx->console.outFd = kScreen;
  ctx->console.pauseMs = 0;
  ClearBreak();
  const int exitCode = RunProgram(*ctx);
  FuzzCheck(exitCode == 0 || exitCode == 3 || exitCode == 255, "the dialogue ended with another code");

  const HostName output = ResolveExisting(ctx->drives, ctx->outputName.View());
  bool written = false;
  for (const auto& [name, bytes] : kFolder.Files()) {
    if (output.failure == 0 && output.path == kFolder / name) {
      written = true;
      continue;
    }
    const auto fixture = Fixtures().find(name);
    FuzzCheck(fixture != Fixtures().end(), "a file appeared that is not the output: " + name);
    FuzzCheck(fixture->second == bytes, "a file changed that is not the output: " + name);
  }
  return "ended " + std::to_string(exitCode) + (written ? ", output written" : ", no output");
}
