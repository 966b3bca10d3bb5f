/*
 * Describes an endless radius-mode emitter and hands it to initWithRecipe.
 */
#include "Classes/effects/particles/moving_magic.h"

using namespace engine;

namespace {

// Only the start radius is given, about 23 with a variance of 7. In a life of 0.5 a particle turns
// by 168.454 * 0.5, about 84 degrees.
constexpr ParticleDesign kDesign{
    .count = 5,
    .duration = ParticleDesign::kEndless,
    .mode = EmitterMode::Radius,
    .life = {0.5f, 0},
    .angle = {0, 360},
    .positionVariance = {10, 10},
    .startSize = {49.26f, 0},
    .endSpin = {100, 0},
    .startColor = {.mean = {0.9999928f, 1, 1, 0.73f}},
    .endColor = {.mean = {0.9952754f, 0.9990664f, 0.9872926f, 0}},
    .startRadius = {23.17061f, 7.254464f},
    .rotationPerSecond = {168.454f, 0},
};

}  // namespace

bool moving_magic::initGenerated() {
  return initWithRecipe({.name = "moving_magic", .textureFile = "star_particle.png", .design = kDesign});
}
