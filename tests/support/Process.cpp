/*
 * Runs a program with its three standard streams tied to files in a temporary directory, so
 * neither side can block on a full pipe. The exit code is collected once, in reap, and kept in
 * exitCode_. The other methods go by that field, since a process number may be given to another
 * program after it has been collected.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/core/FileUtils.h"

namespace test {

Process::Process(const std::vector<std::string>& command, const std::string& input) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // Each file is written before the child opens it, so the flags need no O_CREAT and the mode is
  // unused.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, files_.writeFile("in", input).c_str(), O_RDONLY,
                                   0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, files_.writeFile("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, files_.writeFile("err", "").c_str(), O_WRONLY, 0);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The argument list must end with a null pointer. The strings still belong to command, which has
  // to hold at least the program's name.
  arguments.push_back(nullptr);
  // The error comes back as the result and not in errno. When the constructor throws, the
  // destructor does not run, so nothing waits for a program that never started.
  const int error = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::runtime_error("cannot start " + command[0]);
}

// Waits even after the signal, so the program has gone before its files are removed along with the
// members.
Process::~Process() {
  if (isRunning()) kill(SIGTERM);
  wait();
}

bool Process::isRunning() {
  reap(WNOHANG);
  return !exitCode_;
}

int Process::wait() {
  while (!exitCode_) reap(0);
  return *exitCode_;
}

void Process::kill(int signal) const {
  if (!exitCode_) ::kill(id_, signal);
}

void Process::reap(int options) {
  int status = 0;
  // With WNOHANG a running program gives 0 and an error gives -1; neither equals id_, so the exit
  // code stays unset and wait tries again.
  if (exitCode_ || waitpid(id_, &status, options) != id_) return;
  // A program ended by SIGTERM, signal 15, yields 128 + 15 = 143, as in a shell.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::getOutput() const {
  return engine::FileUtils::readFile(files_.getFile("out")).value_or("");
}

std::string Process::getErrors() const {
  return engine::FileUtils::readFile(files_.getFile("err")).value_or("");
}

}  // namespace test
