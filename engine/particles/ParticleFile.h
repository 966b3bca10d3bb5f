#pragma once

#include <string>

#include "engine/particles/ParticleDesign.h"

namespace engine {

/// What a particle file (docs/formats.md) says.
struct ParticleFile {
  /// Read once and kept for the run, for a file is asked for at every pop. A missing or damaged one is logged
  /// and describes no particles.
  static const ParticleFile& load(const std::string& plist);

  ParticleDesign design;
  std::string textureFile;
};

}  // namespace engine
