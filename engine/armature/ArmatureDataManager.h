#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Keeps the records of skeletal animations, by name, for the rest of the run. The first record of a name
/// stays, so the pointers that the getters return (null for an unknown name) never dangle.
class ArmatureDataManager {
 public:
  static ArmatureDataManager* getInstance();

  /// Reads an export (docs/formats.md) unless it was read before; a missing or damaged one is logged.
  void addArmatureFileInfo(const std::string& exportFile);

  void addArmatureData(ArmatureData data);
  void addAnimationData(AnimationData data);
  void addTextureData(TextureData data);

  const ArmatureData* getArmatureData(const std::string& name) const;
  const AnimationData* getAnimationData(const std::string& name) const;
  const TextureData* getTextureData(const std::string& name) const;

 private:
  std::map<std::string, ArmatureData> armatures_;
  std::map<std::string, AnimationData> animations_;
  std::map<std::string, TextureData> textures_;
  std::set<std::string> loadedFiles_;
};

}  // namespace engine
