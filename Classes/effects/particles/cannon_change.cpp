/*
 * Describes a half-second burst of pale particles that swell from a size of about 51 to a mean of
 * 225, and passes it to initWithRecipe. They start faint, at alpha 0.1, and end at 0.
 */
#include "Classes/effects/particles/cannon_change.h"

using namespace engine;

namespace {

constexpr ParticleDesign kDesign{
    .count = 30,
    .duration = 0.5f,
    .life = {0.2317826f, 0},
    .angle = {86.3f, 360},
    .positionVariance = {0, -64},
    .startSize = {50.66f, 0},
    .endSize = {225.16f, 99.08075f},
    .startColor = {.mean = {0.9302781f, 0.9031025f, 0.7320374f, 0.1f}},
    .endColor = {.mean = {1, 0.941618f, 0.8771955f, 0}},
};

}  // namespace

bool cannon_change::initGenerated() {
  return initWithRecipe(
      {.name = "cannon_change", .textureFile = "stars_magic_particle.png", .design = kDesign});
}
