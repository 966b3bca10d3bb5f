#pragma once

namespace engine {

/// The numbers are those of armature key frames.
enum class Easing {
  Linear = 0,
  // clang-format off
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BackIn, BackOut, BackInOut,
  BounceIn, BounceOut, BounceInOut,
  // clang-format on
};

/// Maps time to progress: 0 to 0 and 1 to 1, overshooting between them for back and elastic.
/// A number that names no easing is linear.
float applyEasing(Easing easing, float t);

}  // namespace engine
