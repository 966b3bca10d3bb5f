/*
 * Describes a dense upward spray of up to 500 small particles and passes it, with a starting
 * position, to the shared recipe setup.
 */
#include "Classes/effects/particles/cannon_blow.h"

using namespace engine;

namespace {

// The angle, 89.9 give or take 36.97667, spans about 53 to 127 degrees, a cone around straight up.
constexpr ParticleDesign kDesign{
    .count = 500,
    .duration = 0,
    .life = {0.07f, 0.5805f},
    .angle = {89.9f, 36.97667f},
    .positionVariance = {0, 4},
    .startSize = {7.84f, 5.37f},
    .startColor = {.mean = {1, 0.1491314f, 0, 1}, .variance = {1, 0, 0, 1}},
    .endColor = {.mean = {1, 0.1491314f, 0, 1}, .variance = {1, 0, 0, 1}},
    .speed = {154.81f, 48.47f},
};

}  // namespace

bool cannon_blow::initGenerated() {
  return initWithRecipe({.name = "cannon_blow",
                         .textureFile = "smoke_particle.png",
                         .position = {160, 240},
                         .design = kDesign});
}
