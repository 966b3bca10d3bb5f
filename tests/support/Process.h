#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/dev/TemporaryDirectory.h"

namespace test {

/// A program running beside the test. One that is still running when this goes is stopped.
class Process {
 public:
  /// The program is looked for on the path; start it through `env` to change its environment.
  explicit Process(const std::vector<std::string>& command, const std::string& input = "");
  ~Process();

  bool isRunning();
  /// Its exit code, or 128 plus the signal that ended it.
  int wait();
  void kill(int signal) const;

  /// What it has written so far.
  std::string getOutput() const;
  std::string getErrors() const;

 private:
  void reap(int options);

  dev::TemporaryDirectory files_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace test
