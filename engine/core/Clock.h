#pragma once

#include <cstdint>

namespace engine {

/// The one source of time. The wall clock is the system's, until a tool switches to stepped time: from then
/// on it moves only with the frames, so that a run can be repeated, and faster than real time.
class Clock {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// Wall clock, since the epoch.
  static std::int64_t nowSeconds();
  static std::int64_t nowMicroseconds();

  /// The sum of all frames' lengths, in seconds. It stands still in the background.
  static double getFrameTime();
  /// Called by the director at the start of each frame.
  static void advanceFrame(float seconds);

  static void useSteppedTime(std::int64_t startSeconds);
  /// Moves the wall clock alone, as time away from the game or a changed device clock would.
  static void shiftWallClock(double seconds);
};

}  // namespace engine
