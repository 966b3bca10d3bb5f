#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// Drops that scatter and fall.
class water_splash : public ParticlePreset {
 public:
  static water_splash* createGenerated() { return createPreset<water_splash>(); }
  bool initGenerated();
};
