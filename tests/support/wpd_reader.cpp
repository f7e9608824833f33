// Runs one of the reader's tools on a document and captures its output.
#include "support/wpd_reader.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

// Forks a child that runs the tool with its output in a pipe; the parent reads the pipe to its
// end, then waits for the child and takes its exit code, or -1 when a signal ended it.
WpdResult RunWpdTool(const std::string& tool, const std::string& documentPath) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 1);
    close(pipeFd[0]);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, 2);
    std::vector<char*> argv{const_cast<char*>(tool.c_str()), const_cast<char*>(documentPath.c_str()), nullptr};
    execvp(tool.c_str(), argv.data());
    _exit(127);
  }
  // The read loop would never see the end of the pipe while the parent held this write end open.
  close(pipeFd[1]);
  WpdResult result;
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(n));
  close(pipeFd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
