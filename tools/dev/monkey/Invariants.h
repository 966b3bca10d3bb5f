#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace dev {

/// What must hold whatever the player, the host and the backend do. It takes over the log while it lives.
class Invariants {
 public:
  Invariants();
  ~Invariants();

  /// Compares the game with how it was at the last call. Throws std::runtime_error at the first breach.
  void check();

 private:
  struct Result {
    int stars = -1;
    int score = -1;
  };

  void checkLog();
  void checkProgress();
  void checkResults();
  void checkQuitting();

  std::mutex logMutex_;
  std::string firstError_;
  /// By level index, for the levels up to the frontier.
  std::vector<Result> results_;
  std::string place_;
  int frontier_ = 0;
  bool mayQuit_ = false;
};

}  // namespace dev
