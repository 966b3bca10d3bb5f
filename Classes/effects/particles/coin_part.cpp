/*
 * Pairs a coin texture with the kGoldenBurst design, which other presets share.
 */
#include "Classes/effects/particles/coin_part.h"

#include "Classes/effects/particles/GoldenBurst.h"

bool coin_part::initGenerated() {
  return initWithRecipe({.name = "coin_part", .textureFile = "coin-particle.png", .design = kGoldenBurst});
}
