#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// A few green hearts that swirl apart.
class hearts_change_needfix : public ParticlePreset {
 public:
  static hearts_change_needfix* createGenerated() { return createPreset<hearts_change_needfix>(); }
  bool initGenerated();
};
