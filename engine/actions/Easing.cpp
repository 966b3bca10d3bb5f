/*
 * Computes progress curves for timed actions. `applyEasing` splits an easing's number into a
 * family and a shape, and derives the "out" and "in-out" shapes by mirroring the family's "in"
 * curve.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

/// A ball dropped from height 1 that keeps half its speed at each bounce, seen backwards in time.
float bounceIn(float t) {
  constexpr float kFallTime = 1 / 2.75f;
  float apex = 1;
  float halfFlight = kFallTime;
  // Steps back from the last arc, whose apex is at 1, to the one that contains `t`; each earlier
  // arc is half as long. For t = 0.5 the second arc applies, with its apex near 0.4545 and half
  // flight near 0.1818, giving about 0.234. The second condition stops at the fourth arc, which
  // reaches back to 0.
  while (t < apex - halfFlight && halfFlight > kFallTime / 8) {
    apex -= 1.5f * halfFlight;
    halfFlight /= 2;
  }
  return (halfFlight * halfFlight - (t - apex) * (t - apex)) / (kFallTime * kFallTime);
}

float elasticIn(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float backIn(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// Each family's "in" curve; "out" and "in-out" are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    elasticIn,
    backIn,
    bounceIn,
};

enum Shape { kIn, kOut, kInOut, kShapeCount };

}  // namespace

float applyEasing(Easing easing, float t) {
  // The ends are returned as they are because some curves miss them: the exponential one gives
  // 2^-10 at 0, not 0.
  if (easing <= Easing::Linear || easing > Easing::BounceInOut || t <= 0 || t >= 1) return t;
  // The enum lists three shapes per family, in the order of `kFamilies` and `Shape`. `QuadOut` is
  // 5, so the index is 4: family 4 / 3 = 1, shape 4 % 3 = 1.
  const int index = static_cast<int>(easing) - 1;
  const auto in = kFamilies[index / kShapeCount];
  switch (index % kShapeCount) {
    case kIn: return in(t);
    case kOut: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
