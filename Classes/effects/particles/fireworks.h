#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// An endless fountain of falling embers.
class fireworks : public ParticlePreset {
 public:
  static fireworks* createGenerated() { return createPreset<fireworks>(); }
  bool initGenerated();
};
