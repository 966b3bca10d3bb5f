#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// The puff of smoke of a plain shot.
class reg_cannon : public ParticlePreset {
 public:
  static reg_cannon* createGenerated() { return createPreset<reg_cannon>(); }
  bool initGenerated();
};
