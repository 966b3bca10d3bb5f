#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace {

using engine::Clock;

/// A hair under a sixtieth, so that on a 60 Hz display it is always the display that sets the pace.
constexpr std::chrono::microseconds kPeriod(16'600);
constexpr float kJitterSeconds = 0.003f;
constexpr float kLongestFrameSeconds = 0.1f;

}  // namespace

void FramePacer::restart(Time now) {
  lastFrame_ = now - kPeriod;
  deadline_ = now;
}

float FramePacer::beginFrame(Time now) {
  const float elapsed = std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
  deadline_ = now - deadline_ < kPeriod ? deadline_ + kPeriod : now + kPeriod;
  if (std::abs(elapsed - Clock::kFrameSeconds) < kJitterSeconds) return Clock::kFrameSeconds;
  return std::min(elapsed, kLongestFrameSeconds);
}
