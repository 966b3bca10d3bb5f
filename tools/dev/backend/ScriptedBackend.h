#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "tools/dev/backend/LoopbackBackend.h"

namespace dev {

/// A loopback backend that behaves as a script tells it to, and that the game talks to for as long as this
/// lives. The traffic is real, but the game stands still for each transfer and gets the answer after a delay
/// in its own time, so a seed repeats a game that is played online too.
class ScriptedBackend : public engine::HttpTransport {
 public:
  ScriptedBackend();
  ~ScriptedBackend() override;

  /// Runs the words that follow "server" in a script; throws std::invalid_argument when they are none of
  ///
  ///     works | fails [PART] | garbles [PART] | hangs-up [PART] | delay SECONDS
  ///     new-user | coins N | progress N | friend NAME LEVEL | ticket KEY VALUE
  void runCommand(const std::vector<std::string>& words);

  /// Makes the answers that are on their way due at once.
  void hurry();

  void start(std::uint64_t id, engine::HttpRequest request, float timeoutSeconds) override;
  std::vector<Finished> takeFinished() override;

 private:
  bool changeBehaviour(const std::vector<std::string>& words);
  bool changeState(const std::vector<std::string>& words);

  LoopbackBackend backend_;
  /// By the frame time at which each is due.
  std::multimap<double, Finished> answers_;
  double delay_ = 0;
  int ticketCount_ = 0;
};

}  // namespace dev
