#pragma once

#include <string_view>

#include "engine/particles/ParticleSystem.h"

/// Base of the particle effects that are fixed in code. Each `createGenerated()` gives an autoreleased
/// system, which its caller may adjust, or null when it cannot be set up.
class ParticlePreset : public engine::ParticleSystem {
 protected:
  enum class Sizes { Fixed, FollowBallWidth };

  struct Recipe {
    const char* name;  ///< For the log.
    const char* textureFile;
    /// Base64 of a gzipped TIFF file, shown when the texture file is missing.
    std::string_view fallbackPicture{};
    Sizes sizes = Sizes::FollowBallWidth;
    engine::Vec2 position{};
    engine::ParticleDesign design;
  };

  template <class Preset>
  static Preset* createPreset() {
    Preset* preset = engine::makeAutoreleased<Preset>();
    return preset->initGenerated() ? preset : nullptr;
  }

  /// A missing texture is logged and does no harm; a fallback picture that is needed and damaged fails.
  bool initWithRecipe(const Recipe& recipe);

 private:
  void scaleSizesToBallWidth();
  bool loadTexture(const Recipe& recipe);
};
