#pragma once

#include <optional>
#include <string>

#include "tools/dev/Session.h"
#include "tools/dev/bench/Samples.h"

namespace dev {

/// What a stretch of play cost, frame by frame.
struct Frames {
  Samples wholeMs;
  /// Input, actions, timers, physics and saving.
  Samples logicMs;
  int mostDrawCalls = 0;
};

/// One launch of the game in which every frame is drawn, waited for and timed, with the sound mixed but not
/// heard. Its parts are played once each, in the order below; like a session, a process has only one.
class TimedGame {
 public:
  /// Saves what the launch will find: a player who has won every level. It needs a process of its own.
  static void saveProgress(const std::string& dataDirectory);

  ~TimedGame();

  /// Returns the milliseconds of work until the play button is live.
  double launch(const std::string& dataDirectory);
  Frames scrollMap();
  /// Returns the milliseconds of work from the go button to the first frame that shows the level.
  double startLevel(int level);
  /// The rest of the way in, until the cannon can shoot.
  Frames raiseBoard();
  Frames aim();
  /// A bomb, then the bot's best shots, then the bonus.
  Frames win();

 private:
  void runFrame(const std::function<void()>& logic);
  Frames record(const std::function<void()>& play);
  void closePopups();

  std::optional<Session> session_;
  Frames frames_;
};

}  // namespace dev
