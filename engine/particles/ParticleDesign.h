#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"

namespace engine {

/// Each particle draws its own value evenly from mean ± variance. The variance may be negative.
struct Varying {
  float mean = 0;
  float variance = 0;
};

/// Each channel from 0 to 1.
struct ParticleColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

struct VaryingColor {
  ParticleColor mean{1, 1, 1, 1};
  ParticleColor variance{0, 0, 0, 0};
};

enum class EmitterMode {
  Gravity = 0,  ///< Particles are thrown, and pulled by forces.
  Radius = 1    ///< Particles circle the emitter.
};

/// All that an emitter is told. Seconds, points and degrees: angles anticlockwise from the right, spins
/// clockwise.
struct ParticleDesign {
  static constexpr float kEndless = -1;

  int count = 0;           ///< The most particles alive at once.
  float duration = 0;      ///< Of the emission; 0 emits for one frame.
  float emissionRate = 0;  ///< Particles a second. A system made with 0 takes count / mean life.
  EmitterMode mode = EmitterMode::Gravity;
  BlendMode blendMode = BlendMode::Alpha;
  Varying life{};
  Varying angle{};
  Vec2 positionVariance{};
  Varying startSize{};
  Varying endSize{};
  Varying startSpin{};
  Varying endSpin{};
  VaryingColor startColor{};
  VaryingColor endColor{};

  // Gravity mode.
  Vec2 gravity{};
  Varying speed{};
  Varying radialAcceleration{};
  Varying tangentialAcceleration{};

  // Radius mode.
  Varying startRadius{};
  Varying endRadius{};
  Varying rotationPerSecond{};
};

}  // namespace engine
