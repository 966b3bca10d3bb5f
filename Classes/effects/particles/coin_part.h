/*
 * Declares a particle preset that is made through the shared createPreset template.
 */
#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// A burst of coins.
class coin_part : public ParticlePreset {
 public:
  static coin_part* createGenerated() { return createPreset<coin_part>(); }
  bool initGenerated();
};
