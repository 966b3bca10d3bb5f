#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// Stars that spiral inwards for ever.
class moving_magic : public ParticlePreset {
 public:
  static moving_magic* createGenerated() { return createPreset<moving_magic>(); }
  bool initGenerated();
};
