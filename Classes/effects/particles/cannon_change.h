#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// A pale glow that swells around the cannon.
class cannon_change : public ParticlePreset {
 public:
  static cannon_change* createGenerated() { return createPreset<cannon_change>(); }
  bool initGenerated();
};
