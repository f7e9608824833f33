// The Unix face's spine: the command line, the settings and the plan of
// files, then the files one after another or side by side, then the status.
#include "run/unix_face.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "host/error_stream.h"
#include "host/helper_threads.h"
#include "host/signals.h"
#include "host/unix_files.h"
#include "host/worker_processes.h"
#include "run/unix_command_line.h"
#include "run/unix_conversion.h"
#include "run/unix_pco.h"
#include "run/unix_plan.h"
#include "run/unix_settle.h"
#include "run/usage.h"
#include "text/whole_number.h"

namespace {

// Once for the run, not once a file: what the DOS face shows after each 4.2
// conversion.
constexpr const char* kWp42Notice =
    "zirno: warning: the first time WordPerfect 4.2 loads a document made here, do an extended search for "
    "something not in it (such as qqqq), or a spelling check's word count";

int CannotFollow(const std::string& why) {
  if (!why.empty()) WriteErrorLine("zirno: " + why + " (zirno --help tells more)");
  return kUnixCannotFollow;
}

// Help and version into a reader that has gone end as a filter does; any
// other failure to write them is told, as ls tells it.
int WriteInfo(const std::string& text) {
  int error = 0;
  if (WriteStandardOutput(text, error)) return kUnixAllConverted;
  if (error == EPIPE) EndByBrokenPipe();
  WriteErrorLine("zirno: write error: " + ErrorText(error));
  return kUnixCannotFollow;
}

struct Tally {
  const UnixRun& run;
  const std::vector<UnixFile>& files;
  int ended = 0;
  int failed = 0;
};

void Count(Tally& t, bool converted) {
  if (!converted) ++t.failed;
  ProgressFilesDone(++t.ended);
}

// Processes, not threads: a conversion keeps run-wide state of its own (the
// interrupt flag, the files a signal must remove), and a worker process keeps
// every conversion exactly as a single run has it. A worker that ends early
// harms none of the others.
void ConvertSideBySide(Tally& t, int workers) {
  WorkerJobs jobs;
  jobs.count = t.files.size();
  jobs.workers = workers;
  jobs.context = &t;
  jobs.run = [](void* c, std::size_t i) {
    const auto& tally = *static_cast<Tally*>(c);
    return ConvertUnixFile(tally.run, tally.files[i]);
  };
  jobs.line = [](void*, std::string_view text) { WriteErrorLine(text); };
  jobs.ended = [](void*, std::size_t ended) { ProgressFilesDone(static_cast<int>(ended)); };
  const std::vector<JobResult> results = RunWorkerJobs(jobs);
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i] == JobResult::Lost)
      WriteErrorLine("zirno: " + t.files[i].shownInput + ": not converted: its worker process ended abnormally");
    if (results[i] != JobResult::Done) ++t.failed;
  }
  t.ended = static_cast<int>(results.size());
}

int ConvertAll(const UnixRequest& request, UnixRun& run, const std::vector<UnixFile>& files) {
  const int wanted = std::min(request.jobs > 0 ? request.jobs : ProcessorCount(), kMostChildProcesses);
  const int atOnce = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wanted), files.size()));
  run.watchInput = files.size() == 1;
  if (!run.quiet) ProgressBegin(static_cast<int>(files.size()));
  // No more threads busy in all than --jobs allows: each process its share.
  LimitBusyThreads(wanted / std::max(atOnce, 1));
  Tally tally{run, files};
  if (atOnce > 1) {
    ConvertSideBySide(tally, atOnce);
  } else {
    for (const UnixFile& file : files) Count(tally, ConvertUnixFile(run, file));
  }
  ProgressEnd();
  const bool anyConverted = tally.failed < tally.ended;
  if (run.format == DocumentFormat::Wp42 && anyConverted && !run.quiet) WriteErrorLine(kWp42Notice);
  return tally.failed > 0 ? kUnixSomeFailed : kUnixAllConverted;
}

}  // namespace

bool IsDosCommandLine(const std::vector<std::string>& args) {
  return args.empty() || ParseWholeNumber(args[0]).has_value();
}

int RunUnixFace(const std::vector<std::string>& args) {
  if (const std::optional<std::string> info = InfoRequested(args)) return WriteInfo(*info);
  UnixRequest request;
  std::string error;
  if (!ReadUnixCommandLine(args, request, error)) return CannotFollow(error);
  if (request.help) return WriteInfo(UsageText());
  if (request.version) return WriteInfo(VersionLine());
  if (request.pco) return RunUnixPcoCopy(request);
  UnixRun run;
  if (!SettleUnixRun(request, run, error)) return CannotFollow(error);
  std::vector<UnixFile> files;
  if (!PlanUnixFiles(request, run, files, error)) return CannotFollow(error);
  return ConvertAll(request, run, files);
}
