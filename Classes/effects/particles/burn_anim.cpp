/*
 * Describes a short puff of seven particles that circle the emitter and fade out, and hands it to
 * the shared recipe setup.
 */
#include "Classes/effects/particles/burn_anim.h"

using namespace engine;

namespace {

// Pairs are mean and variance: start sizes run from 24.52 to 45.58 before scaling to the ball.
constexpr ParticleDesign kDesign{
    .count = 7,
    .duration = 0.5f,
    .mode = EmitterMode::Radius,
    .life = {0.5246142f, 0},
    .angle = {0, 360},
    .startSize = {35.05479f, 10.53f},
    .endSize = {3.95f, 0},
    .startSpin = {0, 20.57842f},
    .endSpin = {0, 485.2873f},
    .startColor = {.mean = {0.9893178f, 0.989341f, 0.9893286f, 0.81f}},
    .endColor = {.mean = {0.9107869f, 0.9191751f, 0.9193385f, 0}},
    .endRadius = {25, 0},
    .rotationPerSecond = {234.47f, 111.32f},
};

}  // namespace

bool burn_anim::initGenerated() {
  return initWithRecipe({.name = "burn_anim", .textureFile = "smoke_particle.png", .design = kDesign});
}
