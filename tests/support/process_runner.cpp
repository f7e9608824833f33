// Process runner and file helpers for the tests.
#include "support/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/missing_tool.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// Standard input from inFd, closed when it is -1. Standard error goes to
// errorFd, or to /dev/null, before 0 and 1 may be closed, so that it cannot
// take one of their numbers.
void SetUpChild(const ZirnoSetup& setup, int inFd, int captureFd, int errorFd) {
  int devNull = open("/dev/null", O_WRONLY);
  dup2(errorFd >= 0 ? errorFd : devNull, 2);
  if (inFd >= 0) dup2(inFd, 0);
  else close(0);
  // Without a capture pipe, outputFd is used even if closeOutput is set as well; standard output
  // is closed only when there is neither.
  if (captureFd >= 0) dup2(captureFd, 1);
  else if (setup.outputFd >= 0) dup2(setup.outputFd, 1);
  else close(1);
  // The originals go once they are duplicated, so that the program does not inherit them; numbers
  // 0 to 2 are the streams themselves and must stay.
  for (int fd : {devNull, inFd, setup.outputFd, captureFd, errorFd})
    if (fd > 2) close(fd);
  if (setup.fileSizeLimit >= 0) {
    // Soft and hard limit are the same, so an unprivileged program cannot raise it again. Limits
    // set here last through the exec.
    rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (setup.memoryLimit >= 0) {
    rlimit limit{static_cast<rlim_t>(setup.memoryLimit), static_cast<rlim_t>(setup.memoryLimit)};
    setrlimit(RLIMIT_AS, &limit);
  }
  // Leaves with 127, the same code as a failed exec, so a test cannot tell a bad folder from a
  // missing program by the exit code.
  if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0) _exit(127);
}

// Reads both pipes to their ends, whichever has something, so that neither
// fills while the other is waited for.
void ReadBoth(int outFd, std::string& out, int errFd, std::string& err) {
  std::vector<pollfd> fds;
  if (outFd >= 0) fds.push_back({outFd, POLLIN, 0});
  if (errFd >= 0) fds.push_back({errFd, POLLIN, 0});
  while (!fds.empty()) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno != EINTR) return;
      continue;
    }
    for (std::size_t i = 0; i < fds.size();) {
      char buf[4096];
      // Reads only where poll reported something, as a read on a quiet pipe would block while the
      // other fills. A hang-up counts too: the read then returns 0, which ends that pipe.
      const ssize_t n = fds[i].revents ? read(fds[i].fd, buf, sizeof buf) : -1;
      if (n > 0) (fds[i].fd == outFd ? out : err).append(buf, static_cast<size_t>(n));
      if (fds[i].revents && n <= 0 && !(n < 0 && errno == EINTR)) {
        close(fds[i].fd);
        fds.erase(fds.begin() + static_cast<long>(i));
      } else {
        // Moves on only when nothing was erased; after an erase the next pipe already stands at i.
        ++i;
      }
    }
  }
}

// Starts the program with its standard output on a pipe, unless the setup
// closes it or gives it a descriptor, and its standard error on another when
// the setup asks. env replaces the environment when given; the program is
// looked up on the PATH otherwise.
RunningZirno Start(const std::vector<std::string>& args, std::vector<std::string>* env, const ZirnoSetup& setup,
                   int inFd) {
  const bool capture = !setup.closeOutput && setup.outputFd < 0;
  int pipeFd[2] = {-1, -1};
  int errFd[2] = {-1, -1};
  if (capture && pipe(pipeFd) != 0) throw std::runtime_error("pipe");
  if (setup.captureErrors && pipe(errFd) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    // The child needs only the write ends; SetUpChild moves them to 1 and 2.
    if (capture) close(pipeFd[0]);
    if (setup.captureErrors) close(errFd[0]);
    SetUpChild(setup, inFd, pipeFd[1], errFd[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (env) {
      std::vector<char*> envp;
      for (auto& e : *env) envp.push_back(e.data());
      envp.push_back(nullptr);
      // No PATH search here: argv[0] must be a path, and a relative one is resolved from
      // setup.cwd, since SetUpChild has already changed the folder.
      execve(argv[0], argv.data(), envp.data());
    } else {
      execvp(argv[0], argv.data());
    }
    // Reached only when the exec failed. _exit skips the exit handlers and stream buffers copied
    // from the test process, which would otherwise run or be written twice.
    _exit(127);
  }
  // The parent must drop its write ends, or ReadBoth would never see the end of the pipes.
  if (capture) close(pipeFd[1]);
  if (setup.captureErrors) close(errFd[1]);
  return {pid, pipeFd[0], errFd[0]};
}

// Reads to the end before waiting: a program blocked on a full pipe would never exit. ReadBoth
// closes each pipe at its end, so the descriptors in run are reset to -1.
ProcessResult Finish(RunningZirno& run) {
  ProcessResult result;
  ReadBoth(run.outFd, result.out, run.errFd, result.err);
  run.outFd = -1;
  run.errFd = -1;
  int status = 0;
  waitpid(run.pid, &status, 0);
  // A run ended by SIGKILL, signal 9, gives 128 + 9 = 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  return result;
}

ProcessResult Spawn(const std::vector<std::string>& args, std::vector<std::string>* env, const ZirnoSetup& setup,
                    int inFd) {
  RunningZirno run = Start(args, env, setup, inFd);
  return Finish(run);
}

// A file holding the input, already unlinked.
int InputFile(const std::string& input) {
  // A file instead of a pipe takes the whole input before the program starts, so nobody has to
  // feed it while its output is read.
  std::string inPath = std::filesystem::temp_directory_path() / ("zirno_in_XXXXXX");
  std::vector<char> inTemplate(inPath.begin(), inPath.end());
  inTemplate.push_back('\0');
  int inFd = mkstemp(inTemplate.data());
  if (inFd < 0) throw std::runtime_error("mkstemp");
  if (!input.empty() && write(inFd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    throw std::runtime_error("write input");
  // The write left the offset at the end, and the child's duplicate shares that offset; without
  // the rewind the program would read nothing.
  lseek(inFd, 0, SEEK_SET);
  // The open descriptor keeps the contents alive, and the file vanishes by itself once the last
  // one is closed.
  unlink(inTemplate.data());
  return inFd;
}

// The locale's variables name the document's language: the program runs in
// the C locale, whose documents are English, wherever the tests run, unless
// a test sets one of them.
bool LocaleVariable(const std::string& name) { return name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG"; }

std::vector<std::string> ZirnoEnvironment(const std::map<std::string, std::string>& env) {
  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (entry.rfind("ZIRNO_", 0) == 0 || LocaleVariable(name)) continue;
    if (env.count(name)) continue;
    envStrings.push_back(entry);
  }
  if (!env.count("ZIRNO_PAUSE_MS")) envStrings.push_back("ZIRNO_PAUSE_MS=0");
  if (!env.count("LC_ALL") && !env.count("LC_MESSAGES") && !env.count("LANG")) envStrings.push_back("LANG=C.UTF-8");
  for (const auto& [key, value] : env) envStrings.push_back(key + "=" + value);
  return envStrings;
}

}  // namespace

ProcessResult RunZirno(const std::vector<std::string>& args, const std::string& input,
                       const std::map<std::string, std::string>& env, const std::string& cwd) {
  return RunProgramFile({}, args, input, env, cwd);
}

ProcessResult RunProgramFile(const std::string& program, const std::vector<std::string>& args,
                             const std::string& input, const std::map<std::string, std::string>& env,
                             const std::string& cwd) {
  ZirnoSetup setup;
  setup.program = program;
  setup.input = input;
  setup.env = env;
  setup.cwd = cwd;
  return RunZirnoWith(args, setup);
}

namespace {

std::vector<std::string> ZirnoArgv(const std::vector<std::string>& args, const ZirnoSetup& setup) {
  std::vector<std::string> argv = {setup.program.empty() ? std::string(ZIRNO_BINARY) : setup.program};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

}  // namespace

RunningZirno StartZirno(const std::vector<std::string>& args, const ZirnoSetup& setup) {
  // An inputFd goes before closeInput, and closeInput before input; -1 makes SetUpChild close
  // standard input.
  const int inFd = setup.inputFd >= 0 ? setup.inputFd : setup.closeInput ? -1 : InputFile(setup.input);
  std::vector<std::string> envStrings = ZirnoEnvironment(setup.env);
  RunningZirno run = Start(ZirnoArgv(args, setup), &envStrings, setup, inFd);
  // The child has its own copy by now. A descriptor passed in by the caller stays open and remains
  // the caller's to close.
  if (inFd >= 0 && inFd != setup.inputFd) close(inFd);
  return run;
}

ProcessResult WaitForZirno(RunningZirno& run) { return Finish(run); }

ProcessResult RunZirnoWith(const std::vector<std::string>& args, const ZirnoSetup& setup) {
  RunningZirno run = StartZirno(args, setup);
  return Finish(run);
}

ProcessResult RunTool(const std::vector<std::string>& argv) {
  if (const std::string missing = MissingToolMessage(argv.at(0)); !missing.empty()) {
    ADD_FAILURE() << missing;
    return {127, "", missing};
  }
  const int inFd = open("/dev/null", O_RDONLY);
  ProcessResult result = Spawn(argv, nullptr, ZirnoSetup{}, inFd);
  close(inFd);
  return result;
}

TempDir::TempDir() {
  std::string tmpl = std::filesystem::temp_directory_path() / "zirno_test_XXXXXX";
  // mkdtemp writes the generated name over the X's, so it needs a writable buffer that ends in a
  // null byte.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp");
  path = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only files made by a test must not keep their folder alive.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open too, as writing to an unopened stream leaves it failed.
  if (!f) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty string, just like an empty file; FileExists tells
// them apart when it is missing.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// Lists bare names, without descending into subfolders; throws when the folder cannot be opened.
std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename());
  return names;
}
