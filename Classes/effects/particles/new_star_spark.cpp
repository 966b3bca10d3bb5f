/*
 * Uses the same kGoldenBurst design as coin_part, with another name and texture.
 */
#include "Classes/effects/particles/new_star_spark.h"

#include "Classes/effects/particles/GoldenBurst.h"

bool new_star_spark::initGenerated() {
  return initWithRecipe(
      {.name = "new_star_spark", .textureFile = "stars_magic_particle.png", .design = kGoldenBurst});
}
