/*
 * Describes an endless emitter with strong downward gravity and hands it to initWithRecipe with
 * fixed sizes.
 */
#include "Classes/effects/particles/fireworks.h"

using namespace engine;

namespace {

// The end colour is black at alpha 0.98, so particles darken as they age and hardly turn
// transparent.
constexpr ParticleDesign kDesign{
    .count = 184,
    .duration = ParticleDesign::kEndless,
    .life = {0.1f, 1.3f},
    .angle = {0, 180},
    .startSize = {37.26708f, 30.32f},
    .startColor = {.mean = {0.9173115f, 0.6300698f, 0.4334849f, 1}, .variance = {0.9772904f, 0.2f, 0.2f, 1}},
    .endColor = {.mean = {0, 0, 0, 0.98f}},
    .gravity = {39.47f, -298.3307f},
    .speed = {190.79f, 111.84f},
};

}  // namespace

bool fireworks::initGenerated() {
  return initWithRecipe(
      {.name = "fireworks", .textureFile = "fireworks.png", .sizes = Sizes::Fixed, .design = kDesign});
}
