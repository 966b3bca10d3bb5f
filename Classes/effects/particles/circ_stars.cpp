/*
 * Describes an endless radius-mode emitter and hands it to initWithRecipe with fixed sizes.
 */
#include "Classes/effects/particles/circ_stars.h"

using namespace engine;

namespace {

// The radius hardly changes, from 70 to about 72, so the path looks like a circle. In its life of
// 3 a star covers 168.454 * 3, about 505 degrees.
constexpr ParticleDesign kDesign{
    .count = 3,
    .duration = ParticleDesign::kEndless,
    .mode = EmitterMode::Radius,
    .life = {3, 0},
    .angle = {0, 74.25175f},
    .positionVariance = {55, 0},
    .startSize = {49.26f, 0},
    .endSize = {49, 0},
    .endSpin = {100, 0},
    .startColor = {.mean = {0.9999928f, 1, 1, 0.73f}},
    .endColor = {.mean = {0.9952754f, 0.9990664f, 0.9872926f, 0}},
    .startRadius = {70, 0},
    .endRadius = {72.32628f, 0},
    .rotationPerSecond = {168.454f, 0},
};

}  // namespace

bool circ_stars::initGenerated() {
  return initWithRecipe(
      {.name = "circ_stars", .textureFile = "star_particle.png", .sizes = Sizes::Fixed, .design = kDesign});
}
