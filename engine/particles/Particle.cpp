/*
 * Draws a particle's values once at birth and then moves it by small time steps. Later steps
 * change only its age, angle, position and velocity; size, spin and colour are blended from age /
 * life whenever they are asked for. Those getters divide by life, so they are meant for living
 * particles: one born with a life of 0 is dead from the start.
 */
#include "engine/particles/Particle.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {

namespace {

// A mean of 10 with a variance of 4 gives 6 to 14, and so does a variance of -4.
float pick(Varying value) {
  return value.mean + value.variance * Random::forEffects().between(-1, 1);
}

// A mean of 2 with a variance of 5 could reach -3, which is no size or lifetime, so it becomes 0.
float pickLength(Varying value) {
  return std::max(pick(value), 0.0f);
}

ParticleColor pick(const VaryingColor& color) {
  const auto channel = [&](float ParticleColor::*member) {
    return std::clamp(pick(Varying{color.mean.*member, color.variance.*member}), 0.0f, 1.0f);
  };
  return {channel(&ParticleColor::r), channel(&ParticleColor::g), channel(&ParticleColor::b),
          channel(&ParticleColor::a)};
}

}  // namespace

// Members are initialised in the order the struct declares them, so angle must stay declared
// before velocity, which is built from it.
Particle::Particle(const ParticleDesign& design, Vec2 emitterPosition)
    : emitterPosition(emitterPosition),
      life(pickLength(design.life)),
      size{pickLength(design.startSize), pickLength(design.endSize)},
      spin{pick(design.startSpin), pick(design.endSpin)},
      startColor(pick(design.startColor)),
      endColor(pick(design.endColor)),
      position{pick(Varying{0, design.positionVariance.x}), pick(Varying{0, design.positionVariance.y})},
      angle(toRadians(pick(design.angle))),
      velocity(Vec2::fromAngle(angle) * pick(design.speed)),
      radialAcceleration(pick(design.radialAcceleration)),
      tangentialAcceleration(pick(design.tangentialAcceleration)),
      radius{pick(design.startRadius), pick(design.endRadius)},
      turnRate(toRadians(pick(design.rotationPerSecond))) {}

void Particle::advance(const ParticleDesign& design, float dt) {
  age += dt;
  // Leaving here keeps a life of 0 out of the division below.
  if (isDead()) return;
  if (design.mode == EmitterMode::Radius) {
    angle += turnRate * dt;
    position = Vec2::fromAngle(angle) * radius.at(age / life);
    return;
  }
  // The emitter is the origin here. The second vector is the first turned a quarter anticlockwise:
  // (1, 0) gives (0, 1).
  const Vec2 outwards = position.normalized(), around(-outwards.y, outwards.x);
  velocity += (design.gravity + outwards * radialAcceleration + around * tangentialAcceleration) * dt;
  position += velocity * dt;
}

Color Particle::getColor() const {
  const auto channel = [this](float ParticleColor::*member) {
    return toChannel(255 * mix(startColor.*member, endColor.*member, age / life));
  };
  return {channel(&ParticleColor::r), channel(&ParticleColor::g), channel(&ParticleColor::b),
          channel(&ParticleColor::a)};
}

}  // namespace engine
