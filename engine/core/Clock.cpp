/*
 * Keeps two process-wide counters: the summed length of the frames and an offset for the wall
 * clock. A wall clock reading is the offset plus the system's time, or the offset alone once time
 * is stepped, so one shift works in both modes.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

bool stepped = false;
double frameTime = 0;
/// Added to the system clock; on stepped time, the whole of the wall clock.
std::int64_t offsetMicroseconds = 0;

std::int64_t systemMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::nowSeconds() {
  return nowMicroseconds() / kMicrosecondsPerSecond;
}

std::int64_t Clock::nowMicroseconds() {
  return offsetMicroseconds + (stepped ? 0 : systemMicroseconds());
}

double Clock::getFrameTime() {
  return frameTime;
}

void Clock::advanceFrame(float seconds) {
  frameTime += seconds;
  // System time moves by itself, so adding the frame there would count it twice.
  if (stepped) shiftWallClock(seconds);
}

void Clock::useSteppedTime(std::int64_t startSeconds) {
  stepped = true;
  offsetMicroseconds = startSeconds * kMicrosecondsPerSecond;
}

void Clock::shiftWallClock(double seconds) {
  // Rounded at each call: a frame of 1/60 s adds 16,667, so 60 of them add 1,000,020.
  offsetMicroseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

}  // namespace engine
