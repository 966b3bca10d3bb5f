#pragma once

#include "Classes/effects/particles/ParticlePreset.h"

/// Three stars that circle for ever.
class circ_stars : public ParticlePreset {
 public:
  static circ_stars* createGenerated() { return createPreset<circ_stars>(); }
  bool initGenerated();
};
