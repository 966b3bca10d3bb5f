/*
 * Declares a particle preset, built by the shared createPreset template with its own type.
 */
#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// One red blast, upwards.
class cannon_blow : public ParticlePreset {
 public:
  static cannon_blow* createGenerated() { return createPreset<cannon_blow>(); }
  bool initGenerated();
};
