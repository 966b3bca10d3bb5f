/*
 * Describes a short burst of opaque blue particles, thrown out in all directions and pulled down
 * by gravity, and hands it to initWithRecipe. The variance in start spin keeps them from all
 * facing the same way.
 */
#include "Classes/effects/particles/water_splash.h"

using namespace engine;

namespace {

constexpr ParticleDesign kDesign{
    .count = 12,
    .duration = 0.1f,
    .life = {0.45f, 0},
    .angle = {0, 360},
    .startSize = {39, 0},
    .startSpin = {0, 113.8801f},
    .startColor = {.mean = {0.619642f, 0.7427453f, 0.9027752f, 1}},
    .endColor = {.mean = {0.5102102f, 0.9221548f, 0.9387723f, 1}},
    .gravity = {0, -250},
    .speed = {75, 100},
};

}  // namespace

bool water_splash::initGenerated() {
  return initWithRecipe({.name = "water_splash", .textureFile = "water_splash.png", .design = kDesign});
}
