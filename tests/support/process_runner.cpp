// Process runner and file helpers for the tests.
#include "support/process_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// Starts the program with standard input from inFd and standard error
// dropped, and captures its standard output and exit code. env replaces the
// environment when given; the program is looked up on the PATH otherwise.
ProcessResult Spawn(const std::vector<std::string>& args, std::vector<std::string>* env, int inFd,
                    const std::string& cwd) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(inFd, 0);
    dup2(pipeFd[1], 1);
    close(pipeFd[0]);
    // Only standard output may hold the pipe: a process left behind by the
    // program must not keep its reader waiting.
    close(pipeFd[1]);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, 2);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (env) {
      std::vector<char*> envp;
      for (auto& e : *env) envp.push_back(e.data());
      envp.push_back(nullptr);
      execve(argv[0], argv.data(), envp.data());
    } else {
      execvp(argv[0], argv.data());
    }
    _exit(127);
  }
  close(pipeFd[1]);
  ProcessResult result;
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(n));
  close(pipeFd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

ProcessResult RunZirno(const std::vector<std::string>& args, const std::string& input,
                       const std::map<std::string, std::string>& env, const std::string& cwd) {
  return RunProgramFile(ZIRNO_BINARY, args, input, env, cwd);
}

ProcessResult RunProgramFile(const std::string& program, const std::vector<std::string>& args,
                             const std::string& input, const std::map<std::string, std::string>& env,
                             const std::string& cwd) {
  std::string inPath = std::filesystem::temp_directory_path() / ("zirno_in_XXXXXX");
  std::vector<char> inTemplate(inPath.begin(), inPath.end());
  inTemplate.push_back('\0');
  int inFd = mkstemp(inTemplate.data());
  if (inFd < 0) throw std::runtime_error("mkstemp");
  if (!input.empty() && write(inFd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    throw std::runtime_error("write input");
  lseek(inFd, 0, SEEK_SET);
  unlink(inTemplate.data());

  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    if (entry.rfind("ZIRNO_", 0) == 0) continue;
    envStrings.push_back(entry);
  }
  if (!env.count("ZIRNO_PAUSE_MS")) envStrings.push_back("ZIRNO_PAUSE_MS=0");
  for (const auto& [key, value] : env) envStrings.push_back(key + "=" + value);

  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  ProcessResult result = Spawn(argv, &envStrings, inFd, cwd);
  close(inFd);
  return result;
}

ProcessResult RunTool(const std::vector<std::string>& argv) {
  int inFd = open("/dev/null", O_RDONLY);
  ProcessResult result = Spawn(argv, nullptr, inFd, {});
  close(inFd);
  return result;
}

TempDir::TempDir() {
  std::string tmpl = std::filesystem::temp_directory_path() / "zirno_test_XXXXXX";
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
  if (!f) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }
