#pragma once

#include <chrono>

/// Paces a loop at sixty frames a second, whatever the display's rate, and says how long each frame counts.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time now) { restart(now); }

  /// Forgets the time since the last frame.
  void restart(Time now);
  /// The game time of the frame that begins now. Close to a sixtieth it is exactly a sixtieth, which keeps
  /// motion even; a stall counts as one slow frame, so the game never races to catch up.
  float beginFrame(Time now);
  /// When the next frame is due.
  Time getDeadline() const { return deadline_; }

 private:
  Time lastFrame_;
  Time deadline_;
};
