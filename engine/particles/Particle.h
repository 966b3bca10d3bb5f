#pragma once

#include "engine/core/Color.h"
#include "engine/particles/ParticleDesign.h"

namespace engine {

/// One speck of a particle system, in the system's own space.
struct Particle {
  /// Something that changes evenly from birth to death.
  struct Course {
    float start;
    float end;

    float at(float progress) const { return mix(start, end, progress); }
  };

  /// Draws its values from the effects' generator.
  Particle(const ParticleDesign& design, Vec2 emitterPosition);

  void advance(const ParticleDesign& design, float dt);
  bool isDead() const { return !(age < life); }

  float getSize() const { return size.at(age / life); }
  float getSpin() const { return spin.at(age / life); }
  Color getColor() const;

  Vec2 emitterPosition;  ///< In the emitter's parent, at birth.
  float age = 0;
  float life;
  Course size;
  Course spin;
  ParticleColor startColor;
  ParticleColor endColor;
  Vec2 position;
  float angle;  ///< Radians.

  // Gravity mode.
  Vec2 velocity;
  float radialAcceleration;
  float tangentialAcceleration;

  // Radius mode.
  Course radius;
  float turnRate;  ///< Radians a second.
};

}  // namespace engine
