#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// A burst of golden sparks.
class new_star_spark : public ParticlePreset {
 public:
  static new_star_spark* createGenerated() { return createPreset<new_star_spark>(); }
  bool initGenerated();
};
