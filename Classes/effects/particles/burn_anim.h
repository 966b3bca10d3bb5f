#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// The curl of smoke where a bubble burns.
class burn_anim : public ParticlePreset {
 public:
  static burn_anim* createGenerated() { return createPreset<burn_anim>(); }
  bool initGenerated();
};
